/*
 * Keeps the current quality level a valid index into a list that is never empty.
 */
#include "engine/render/QualitySettings.h"

namespace engine {

QualitySettings::QualitySettings()
    : levels_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, level_(3), default_level_(3) {}

void QualitySettings::set_levels(std::vector<std::string> names) {
  if (names.empty()) names.push_back("Default");
  levels_ = std::move(names);
  // Clamps again for the new list: level 3 with two names becomes 1.
  set_level(level_);
}

void QualitySettings::set_level(int index) {
  int last = int(levels_.size()) - 1;
  level_ = index < 0 ? 0 : (index > last ? last : index);
}

}  // namespace engine
