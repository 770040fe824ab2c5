#pragma once
// Replaces one document crash-safely (replace_document) on a thread of its
// own, so that whoever changes it does not wait for the disk: a game frame
// hands over the bytes and goes on while they are written, flushed and
// renamed into place. Writes happen in the order they were handed over;
// bytes handed over while a write is under way wait for it, and only the
// newest of them is written next. A damaged document is kept aside once,
// before the first write replaces it, as replace_document does.
//
// What the writes report is taken on the caller's thread (`take_result`),
// so errors are logged where the game's log lives. The destructor writes
// what is still pending, then ends the thread.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/fs/AtomicFile.h"

namespace platform {

class DocumentWriter {
public:
    // `damaged_on_disk`: the document found on disk is damaged and must be
    // kept aside before it is first replaced.
    DocumentWriter(std::filesystem::path path, bool damaged_on_disk, Durability durability = Durability::Synced);
    ~DocumentWriter();
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    // The document's next contents. Starts the thread on first use.
    void write(std::string data);
    // Whether a write has finished since the last call; if so, the error of
    // the latest one ("" when it succeeded).
    bool take_result(std::string& error);
    // Returns once everything handed over so far is written.
    void wait();

private:
    void run();

    const std::filesystem::path path_;
    const Durability durability_;
    bool damaged_;  // the writing thread's, once it runs

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;  // guarded by mutex_
    bool writing_ = false;                // guarded by mutex_
    bool stopping_ = false;               // guarded by mutex_
    bool finished_ = false;               // a write finished since take_result; guarded by mutex_
    std::string error_;                   // guarded by mutex_
    std::thread thread_;
};

}  // namespace platform
