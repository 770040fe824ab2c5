// Feeds arbitrary bytes to the save-file library as a stored document: any
// file opens as a document or as "damaged", never a crash; opened for
// writing, it keeps every value it held through a commit, beside a new one.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "platform/savefile/SaveFileLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto folder = fuzz::folder() / "saves";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / "save.txt.broken");
  {
    const auto file = folder / "save.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  platform::SaveFileLibrary library(folder, fuzz::quiet);
  std::string error;
  auto read = library.open_read("save.txt", &error);
  if (!read && error.empty()) fuzz::fail("a document that does not open gives no reason");
  auto doc = library.open_write("save.txt");
  if (!doc) fuzz::fail("a valid name does not open for writing");
  doc->write("fuzz.marker", 7);
  if (!doc->commit()) fuzz::fail("a commit fails in a writable folder");
  auto back = library.open_read("save.txt", &error);
  if (!back) fuzz::fail("a committed document does not read back");
  if (back->read_text("fuzz.marker") != "7") fuzz::fail("the new value is lost");
  if (read)
    for (const auto& [key, value] : read->content().items())
      if (key != "fuzz.marker" && back->read_text(key) != read->read_text(key))
        fuzz::fail("a stored value changes over a commit");
  return 0;
}
