#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A list of subscribers to one kind of event. Subscribers added while an event
// is being delivered hear only later events; one removed meanwhile is skipped.
template <class... Args>
class EventBus {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id subscribe(Handler handler) {
        const Id id = next_id_++;
        entries_.push_back({id, std::move(handler)});
        return id;
    }

    void unsubscribe(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.handler = nullptr;
        if (depth_ == 0) compact();
    }

    void clear() {
        for (auto& e : entries_) e.handler = nullptr;
        if (depth_ == 0) compact();
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.handler ? 1 : 0;
        return n;
    }

    void emit(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: the handler may unsubscribe itself, or add subscribers that grow the list.
            if (Handler h = entries_[i].handler) h(args...);
        }
        if (--depth_ == 0) compact();
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    void compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    }

    std::vector<Entry> entries_;
    Id next_id_ = 1;
    int depth_ = 0;
};

}  // namespace platform
