#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/LogSink.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/DocumentWriter.h"

namespace platform {

// Importance levels of a notification channel, as the phone numbers them.
enum class NotificationImportance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;  // "" for none
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::int64_t id = 0;     // given by the service
    std::string title;
    std::string text;
    std::string small_icon;  // "" for none
    std::string large_icon;  // "" for none
    std::string channel;
    double fire_time = 0;    // wall-clock seconds since the Unix epoch
};

struct NotificationSettings {
    // The user's answer when the game asks for a permission.
    bool grant_on_request = true;
    // Unsynced in a run's scratch data folder (see platform/fs/AtomicFile.h).
    Durability durability = Durability::Synced;
};

// The local-notification service: run-time permissions, channels and scheduled
// notifications, kept in one JSON file ("notifications.json" in the data
// folder) so they outlive the run. Due notifications are delivered by `pump`:
// logged, handed to subscribers (the desktop may show them) and removed.
// A notification is shown only with the permission granted and its channel
// registered; otherwise its delivery is logged as not shown.
class NotificationService {
public:
    using Clock = std::function<double()>;  // wall-clock seconds since the epoch
    using Listener = std::function<void(const Notification&, bool shown)>;

    static constexpr const char* file_name = "notifications.json";
    static constexpr const char* post_permission = "android.permission.POST_NOTIFICATIONS";

    NotificationService(std::filesystem::path path, NotificationSettings settings = {}, Clock clock = {},
                        LogSink log = stdout_log());
    ~NotificationService();
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    bool permission_granted(const std::string& permission) const;
    // Asks the user: the answer comes from the settings at once. A permission
    // already granted is not asked again.
    void request_permission(const std::string& permission);
    int permission_requests_shown() const { return permission_requests_shown_; }

    void register_channel(const NotificationChannel& channel);
    const NotificationChannel* channel(const std::string& id) const;
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Schedules a notification; returns its id.
    std::int64_t send(Notification notification);
    // `now()` plus the delay, for callers that count in seconds or minutes.
    double fire_time_in(double seconds) const { return clock_() + seconds; }
    double now() const { return clock_(); }

    const std::vector<Notification>& scheduled() const { return scheduled_; }
    // Delivered during this run, oldest first.
    const std::vector<Notification>& delivered() const { return delivered_; }

    void subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }

    // Delivers every notification whose fire time has come. Call from the main loop.
    void pump();

    // While on, a change is written by `flush` rather than at once: the game
    // flushes at the end of each frame, so a frame that asks for the
    // permission, registers a channel and schedules a notification writes the
    // file once. A crash before the frame ends loses that frame's changes;
    // the service's destructor flushes. Off by default.
    void defer_stores(bool on);
    // Writes the file if anything changed since it was last written.
    void flush();
    // While on, the file is written on a thread of its own (DocumentWriter):
    // the frame that changed it does not wait for the disk, and an error is
    // logged at the next flush. Off by default; the destructor finishes the
    // writes still under way.
    void write_in_background(bool on);
    int stores_written() const { return stores_written_; }

    const std::string& load_error() const { return load_error_; }
    const std::string& last_error() const { return last_error_; }
    void set_settings(const NotificationSettings& settings) { settings_ = settings; }

private:
    void load();
    void store();
    void changed();  // stores now, or at the next flush when deferred
    void report_background_write();  // logs what the writer reported, if it did

    std::filesystem::path path_;
    NotificationSettings settings_;
    Clock clock_;
    LogSink log_;
    std::map<std::string, bool> permissions_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::vector<Notification> delivered_;
    std::vector<Listener> listeners_;
    std::int64_t next_id_ = 1;
    int permission_requests_shown_ = 0;
    bool keep_damaged_ = false;
    bool defer_ = false;
    bool dirty_ = false;
    int stores_written_ = 0;
    std::unique_ptr<DocumentWriter> writer_;
    std::string load_error_;
    std::string last_error_;
};

}  // namespace platform
