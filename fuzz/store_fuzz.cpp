// Feeds arbitrary bytes to the three stores as their file on disk (settings
// store, save document, notifications): any file must read as defaults or
// as the entries it holds validly, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_folder.h"
#include "platform/notify/NotificationService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz::folder;
  using fuzz::quiet;
  const std::filesystem::path file = fuzz::write_input("store.json", data, size);
  platform::PrefsStore prefs(file, quiet);
  for (const auto& key : prefs.keys()) (void)prefs.get_string(key);
  if (auto doc = platform::SaveFileLibrary(folder(), quiet).open_read("store.json"))
    for (const auto& [key, value] : doc->content().items()) (void)doc->read_text(key);
  platform::NotificationService notes(file, {}, [] { return 0.0; }, quiet);
  (void)notes.scheduled().size();
  return 0;
}
