#pragma once
// A data folder of its own for one run (session scripts, tests): made fresh
// under the system's temporary folder, readable by this user only, and removed
// with everything in it when the object goes.
#include <filesystem>

namespace services {

class TempDataFolder {
 public:
  // Throws std::runtime_error when the folder cannot be made.
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace services
