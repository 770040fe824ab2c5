#include "services/platform/TempDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace services {

TempDataFolder::TempDataFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // mkdtemp picks a name nobody else holds and makes the folder 0700.
  std::string pattern = (base / "nightshift-data-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error(pattern + ": cannot make a temporary data folder: " + std::strerror(errno));
  path_ = pattern;
}

TempDataFolder::~TempDataFolder() {
  std::error_code ec;
  // Give back write bits a test may have taken away, so that removal works.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code link_ec;
    if (it->is_symlink(link_ec)) continue;  // never change what a link points to
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

}  // namespace services
