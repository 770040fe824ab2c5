/*
 * Reads and replaces whole files, reporting failure as false with an optional message;
 * replace_file makes no folders, so make_parent_folder has to come first where the folder may be
 * absent.
 */
#include "engine/core/Files.h"

#include "platform/fs/AtomicFile.h"

#include <fstream>
#include <system_error>

namespace engine {

bool make_parent_folder(const std::filesystem::path& file, std::string* error) {
  const std::filesystem::path dir = file.parent_path();
  if (dir.empty()) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (ec && error) *error = "cannot make the folder " + dir.string() + ": " + ec.message();
  return !ec;
}

bool read_whole_file(const std::filesystem::path& file, std::string& out, std::uintmax_t max_bytes, std::string* why) {
  platform::ReadResult r = platform::read_file(file, max_bytes);
  // Taken before the result is tested, so a failed read also overwrites what `out` held.
  out = std::move(r.text);
  if (!r.ok() && why) *why = std::move(r.reason);
  return r.ok();
}

bool replace_file(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::filesystem::path tmp = file;
  // Appended to the full name: a.json becomes a.json.tmp in the same folder, so the rename stays
  // within one directory.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Buffered bytes can fail as late as this, so the flush has to come before the stream is
    // tested.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return fail("cannot write " + tmp.string());
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return fail("cannot replace " + file.string() + ": " + ec.message());
  }
  return true;
}

}  // namespace engine
