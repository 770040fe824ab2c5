#pragma once
// The graphics quality levels and the current one. One per run (a system),
// so every run starts at the default level.
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class QualitySettings : public System {
 public:
  QualitySettings();

  const std::vector<std::string>& levels() const { return levels_; }
  // Replaces the list; the current level is kept within it.
  void set_levels(std::vector<std::string> names);
  int level() const { return level_; }
  const std::string& level_name() const { return levels_[std::size_t(level_)]; }
  // Kept within 0 .. levels - 1.
  void set_level(int index);
  int default_level() const { return default_level_; }

 private:
  std::vector<std::string> levels_;
  int level_ = 0;
  int default_level_ = 0;
};

}  // namespace engine
