#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;   // the file's bytes when status is Ok
    std::string error;  // what went wrong, with the path, otherwise

    bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    bool ok = false;
    std::string error;  // with the path, when not ok
};

// Files larger than this are refused as unreadable: every document we keep is
// a few kilobytes, so a huge file is damage, not data.
inline constexpr std::uintmax_t max_document_bytes = 16u * 1024u * 1024u;

// Reads a whole regular file. A path that does not exist is Missing; a folder
// in the file's place, a file we may not open or one that is too large is
// Unreadable. Never throws.
ReadResult read_file(const std::filesystem::path& path);

// Replaces `path` with `data` so that a crash at any moment leaves either the
// old file or the new one, never a mix: the bytes go to a temporary file in the
// same folder, which is flushed to disk (fsync) and renamed over the old file;
// the folder is then synced so the rename itself is durable. Creates the parent
// folder when missing. Never throws.
WriteResult write_file_atomic(const std::filesystem::path& path, std::string_view data);

// Copies a damaged file aside to `<path>.broken` (replacing an older one) so that
// rewriting the document does not destroy what the player had.
bool keep_broken_copy(const std::filesystem::path& path);

}  // namespace platform
