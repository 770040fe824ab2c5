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
    std::string reason; // the same without the path ("not a regular file")

    bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    bool ok = false;
    bool written = false;  // false when the file already held these bytes (or on failure)
    std::string error;     // with the path, when not ok
};

// Files larger than this are refused as unreadable: every document we keep is
// a few kilobytes, so a huge file is damage, not data.
inline constexpr std::uintmax_t max_document_bytes = 1024u * 1024u;

// How far a write must reach before it returns. Synced: the file and then
// the rename are flushed to the disk (fsync), so that even a power cut
// leaves the old file or the new one. Unsynced, for a scratch folder that
// the run removes when it ends: the write is just as atomic for every reader
// and against the process dying (the rename), but nothing waits for the disk.
enum class Durability { Synced, Unsynced };

// Reads a whole regular file of at most `max_bytes`. A path that does not
// exist is Missing; a folder, a pipe or a device in the file's place (also
// through a link), a file we may not open or one past the limit is
// Unreadable. Never blocks on a pipe, never reads more than the limit, never
// throws. Every file the game reads from outside goes through here: stored
// documents with the default limit, content and scripts with their own.
ReadResult read_file(const std::filesystem::path& path, std::uintmax_t max_bytes = max_document_bytes);

// Replaces `path` with `data` so that a crash at any moment leaves either the
// old file or the new one, never a mix: the bytes go to a temporary file in the
// same folder ("<file>.tmp", created fresh so that a link planted there is not
// followed), which is flushed to disk (fsync) and renamed over the old file;
// the folder is then synced so the rename itself is durable. A link at `path`
// is replaced, never written through. Creates the parent folder when missing.
// Never throws.
WriteResult write_file_atomic(const std::filesystem::path& path, std::string_view data,
                              Durability durability = Durability::Synced);

// write_file_atomic, unless the file already holds exactly `data`: then nothing
// is written (`written` is false) and the call costs one small read.
WriteResult write_file_if_changed(const std::filesystem::path& path, std::string_view data);

// Copies a damaged file aside to `<path>.broken` (replacing an older copy) so
// that rewriting the document does not destroy what the player had. The copy
// is made crash-safely under a fresh name, so a link at "<path>.broken" is
// replaced, not followed; a link at `path` is copied as a link. True when the
// damaged bytes are safe: copied, or there were none to keep (nothing there, or
// a pipe). False when they could not be copied (no permission, a folder in the
// way): the caller must then leave the damaged file in place.
bool keep_broken_copy(const std::filesystem::path& path);

// How a store replaces its document. Nothing is written when the file already
// holds exactly `data`. Otherwise, when the file on disk was found damaged
// (`damaged_on_disk`, or a document the caller wants copied before it
// changes), a copy is kept aside first and, if that fails, nothing is written
// (the error says why) and the flag stays set; then the flag is cleared and
// the document written.
WriteResult replace_document(const std::filesystem::path& path, std::string_view data, bool& damaged_on_disk,
                             Durability durability = Durability::Synced);

// The same as read_file and replace_document for the file `name` inside the
// open folder `dir_fd` (see OwnFolder.h), so that nothing on the way to the
// folder is looked up again; `shown` is the file's path for messages. The
// temporary and the kept copy are made in that folder too.
ReadResult read_file_in(int dir_fd, const std::string& name, const std::filesystem::path& shown);
WriteResult replace_document_in(int dir_fd, const std::string& name, const std::filesystem::path& shown,
                                std::string_view data, bool& damaged_on_disk,
                                Durability durability = Durability::Synced);

}  // namespace platform
