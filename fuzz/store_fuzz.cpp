// Feeds arbitrary bytes to the three stores as their file on disk (settings
// store, save document, notifications): any file must read as defaults or
// as the entries it holds validly, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/notify/NotificationService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"

namespace {
const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    char pattern[] = "/tmp/nightshift-store-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) std::abort();
    return std::filesystem::path(made);
  }();
  return dir;
}
void quiet(std::string_view) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = folder() / "store.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  platform::PrefsStore prefs(file, quiet);
  for (const auto& key : prefs.keys()) (void)prefs.get_string(key);
  if (auto doc = platform::SaveFileLibrary(folder(), quiet).open_read("store.json"))
    for (const auto& [key, value] : doc->content().items()) (void)doc->read_text(key);
  platform::NotificationService notes(file, {}, [] { return 0.0; }, quiet);
  (void)notes.scheduled().size();
  return 0;
}
