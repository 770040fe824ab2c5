#include "services/platform/TempDataFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/fs/ScratchFolder.h"

namespace services {

TempDataFolder::TempDataFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // A fresh folder of this process (0700); those left by runs that were
  // killed are removed first. SIGINT and SIGTERM remove this one too.
  path_ = platform::make_scratch_folder(base, "nightshift-data", platform::OnInterrupt::Remove);
  if (path_.empty())
    throw std::runtime_error((base / "nightshift-data-*").string() + ": cannot make a temporary data folder: " +
                             std::strerror(errno));
}

TempDataFolder::~TempDataFolder() {
  platform::forget_on_interrupt(path_);
  // Write bits a test may have taken away are given back; links inside are
  // removed, never followed.
  platform::remove_tree(path_.c_str());
}

}  // namespace services
