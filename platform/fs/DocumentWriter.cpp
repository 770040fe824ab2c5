/*
 * Keeps one slot of unwritten bytes, pending_, between the caller and the thread that runs run().
 * write() fills the slot and signals wake_; run() empties it, lets go of mutex_ for the disk work,
 * then records the outcome for take_result(). idle_ tells wait() that the slot is empty and no
 * write is under way. write() touches thread_ outside the mutex, so calls to it must not overlap.
 */
#include "platform/fs/DocumentWriter.h"

#include <utility>

namespace platform {

DocumentWriter::DocumentWriter(std::filesystem::path path, bool damaged_on_disk, Durability durability)
    : path_(std::move(path)), durability_(durability), damaged_(damaged_on_disk) {}

DocumentWriter::~DocumentWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void DocumentWriter::write(std::string data) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(data);
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

bool DocumentWriter::take_result(std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!finished_) return false;
    finished_ = false;
    error = error_;
    return true;
}

void DocumentWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void DocumentWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) break;  // stopping, nothing left to write
        std::string data = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        // writing_ stays true while the lock is free, so wait() does not take the emptied slot for
        // a finished write.
        lock.unlock();
        const WriteResult w = replace_document(path_, data, damaged_, durability_);
        lock.lock();
        writing_ = false;
        finished_ = true;
        error_ = w.error;
        if (!pending_) idle_.notify_all();
    }
}

}  // namespace platform
