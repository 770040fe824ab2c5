// Feeds arbitrary bytes to the settings store as its file on disk: any file
// reads as an empty store or as the entries it holds validly, never a crash,
// and what was read survives a save and a fresh read unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "platform/prefs/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::PrefsStore read(fuzz::write_input("prefs.json", data, size), fuzz::quiet);
  const auto copy_path = fuzz::folder() / "prefs_copy.json";
  std::filesystem::remove(copy_path);
  platform::PrefsStore copy(copy_path, fuzz::quiet);
  for (const auto& key : read.keys()) {
    if (auto i = read.get_int(key)) copy.set_int(key, *i);
    else if (auto f = read.get_float(key)) copy.set_float(key, *f);
    else if (auto s = read.get_string(key)) copy.set_string(key, *s);
    else fuzz::fail("a listed key reads as no type");
  }
  if (!copy.save()) fuzz::fail("a store read from a file cannot be saved");
  platform::PrefsStore again(copy_path, fuzz::quiet);
  if (!again.load_error().empty()) fuzz::fail("a saved store reads back damaged");
  if (again.keys() != read.keys()) fuzz::fail("the keys change over a save");
  for (const auto& key : read.keys())
    if (again.get_int(key) != read.get_int(key) || again.get_float(key) != read.get_float(key) ||
        again.get_string(key) != read.get_string(key))
      fuzz::fail("a value changes over a save");
  return 0;
}
