/*
 * Keeps permissions, channels and scheduled notifications in memory and mirrors them to one JSON
 * document. The constructor loads that document, and changes go through changed(), which either
 * stores at once or marks the state dirty until flush(). A store writes the whole document,
 * directly or through the background writer, whose result is picked up later by
 * report_background_write. pump() is to be called regularly: it takes out what is due by the
 * clock, logs it and tells the listeners.
 */
#include "platform/notify/NotificationService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/fs/AtomicFile.h"
#include "platform/fs/JsonFile.h"

namespace platform {

namespace {

using json = nlohmann::json;

double system_now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// A string member of a JSON object; false when it is missing or not a string.
bool read_string(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// On false the channel may be partly filled, so the caller drops it. The range check on importance
// comes before the cast, which keeps values outside 0..4 out of the enum.
bool read_channel(const json& j, NotificationChannel& c) {
    if (!j.is_object()) return false;
    auto str = [&](const char* k, std::string& out) { return read_string(j, k, out); };
    auto imp = j.find("importance");
    long long level = 0;
    if (!str("id", c.id) || !str("name", c.name) || !str("description", c.description) || !str("group", c.group) ||
        imp == j.end() || !json_int_in(*imp, 0, 4, level))
        return false;
    c.importance = static_cast<NotificationImportance>(level);
    return true;
}

bool read_notification(const json& j, Notification& n) {
    if (!j.is_object()) return false;
    auto str = [&](const char* k, std::string& out) { return read_string(j, k, out); };
    auto id = j.find("id");
    auto fire = j.find("fire_time");
    long long number = 0;
    // The largest id is left out because load() computes n.id + 1, which would overflow a signed
    // 64-bit number. A fire time must be finite, so that comparing and sorting by it stay well
    // defined.
    if (id == j.end() || !json_int_in(*id, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max() - 1, number) ||
        fire == j.end() || !fire->is_number() || !std::isfinite(fire->get<double>()))
        return false;
    n.id = number;
    n.fire_time = fire->get<double>();
    return str("title", n.title) && str("text", n.text) && str("small_icon", n.small_icon) &&
           str("large_icon", n.large_icon) && str("channel", n.channel);
}

}  // namespace

NotificationService::NotificationService(std::filesystem::path path, NotificationSettings settings, Clock clock,
                                         LogSink log)
    : path_(std::move(path)), settings_(settings), clock_(clock ? std::move(clock) : Clock(system_now)),
      log_(log ? std::move(log) : stdout_log()) {
    // Loading may log and may set keep_damaged_, so it runs in the body, once the members are set
    // up.
    load();
}

NotificationService::~NotificationService() {
    // Flushing may hand the writer a last document, so the wait comes after it and the result is
    // reported last.
    flush();
    if (writer_) {
        writer_->wait();
        report_background_write();
    }
}

void NotificationService::write_in_background(bool on) {
    // Asking for the mode already in use does nothing, so a running writer is not replaced.
    if (on == (writer_ != nullptr)) return;
    if (on) {
        // The writer keeps the damaged file's copy-aside from here on.
        writer_ = std::make_unique<DocumentWriter>(path_, keep_damaged_, settings_.durability);
        keep_damaged_ = false;
        return;
    }
    writer_->wait();
    report_background_write();
    writer_.reset();
}

void NotificationService::report_background_write() {
    std::string error;
    // Without a new result last_error_ stays as it was; a result with an empty error clears it.
    if (!writer_->take_result(error)) return;
    last_error_ = error;
    if (!error.empty()) log_("Notifications could not be stored: " + error);
}

void NotificationService::defer_stores(bool on) {
    defer_ = on;
    if (!on) flush();
}

void NotificationService::flush() {
    if (writer_) report_background_write();
    // However many changes were deferred, they cost one store: three sends while deferring set
    // dirty_ three times and are written together here.
    if (dirty_) store();
}

void NotificationService::changed() {
    if (defer_) dirty_ = true;
    else store();
}

// Reads what it can and skips the rest. A missing file is a normal first start and leaves no
// error, while an unreadable or unparsable one starts empty. In a parsed document a bad section or
// entry is noted by fail and the others are still taken.
void NotificationService::load() {
    ReadResult file = read_file(path_);
    if (file.status == ReadStatus::Missing) return;
    if (!file.ok()) {
        load_error_ = file.error;
        keep_damaged_ = true;  // kept aside before the first store replaces it, or left alone
        log_("Notifications: " + load_error_ + "; starting empty");
        return;
    }
    auto parsed = parse_json_object(file.text, path_, "a JSON object with permissions, channels and scheduled", load_error_);
    if (!parsed) {
        keep_damaged_ = true;
        log_("Notifications: " + load_error_ + "; starting empty, the file is kept");
        return;
    }
    if (!load_error_.empty()) keep_damaged_ = true;  // numbers too large to read: kept aside before a store
    const json& doc = *parsed;
    auto fail = [&](const std::string& what) {
        // The path leads the first message and later ones are joined with "; ", giving "path:
        // first; second".
        load_error_ += (load_error_.empty() ? path_.string() + ": " : "; ") + what;
        keep_damaged_ = true;
    };
    if (auto it = doc.find("permissions"); it != doc.end()) {
        if (!it->is_object()) fail("expected \"permissions\" to be an object");
        else
            for (const auto& [name, v] : it->items()) {
                if (v.is_boolean()) permissions_[name] = v.get<bool>();
                else fail("expected true or false for permission \"" + name + "\"");
            }
    }
    if (auto it = doc.find("channels"); it != doc.end()) {
        if (!it->is_array()) fail("expected \"channels\" to be a list");
        else
            for (const auto& c : *it) {
                NotificationChannel channel;
                if (read_channel(c, channel)) channels_.push_back(channel);
                else fail("expected a channel with id, name, description, group and importance 0..4");
            }
    }
    if (auto it = doc.find("scheduled"); it != doc.end()) {
        if (!it->is_array()) fail("expected \"scheduled\" to be a list");
        else
            for (const auto& s : *it) {
                Notification n;
                if (read_notification(s, n)) {
                    scheduled_.push_back(n);
                    // Keeps new ids above the loaded ones, in whatever order they are listed:
                    // after ids 7 and 3, next_id_ is at least 8.
                    next_id_ = std::max(next_id_, n.id + 1);
                } else {
                    fail("expected a notification with id, title, text, icons, channel and fire_time");
                }
            }
    }
    if (!load_error_.empty()) log_("Notifications: " + load_error_ + "; those entries are skipped");
}

void NotificationService::store() {
    dirty_ = false;
    ++stores_written_;
    json doc = json::object();
    doc["permissions"] = json::object();
    for (const auto& [name, granted] : permissions_) doc["permissions"][name] = granted;
    doc["channels"] = json::array();
    for (const auto& c : channels_)
        doc["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description},
                                   {"group", c.group}, {"importance", static_cast<int>(c.importance)}});
    doc["scheduled"] = json::array();
    for (const auto& n : scheduled_)
        doc["scheduled"].push_back({{"id", n.id}, {"title", n.title}, {"text", n.text},
                                    {"small_icon", n.small_icon}, {"large_icon", n.large_icon},
                                    {"channel", n.channel}, {"fire_time", n.fire_time}});
    // Titles and texts come from callers and may hold invalid UTF-8. The replace handler puts a
    // replacement character there, where the default handler would throw.
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (writer_) {
        writer_->write(std::move(text));
        return;
    }
    WriteResult w = replace_document(path_, text, keep_damaged_, settings_.durability);
    last_error_ = w.error;
    if (!w.ok) log_("Notifications could not be stored: " + w.error);
}

bool NotificationService::permission_granted(const std::string& permission) const {
    auto it = permissions_.find(permission);
    // A permission that was never asked for counts as not granted.
    return it != permissions_.end() && it->second;
}

void NotificationService::request_permission(const std::string& permission) {
    // A granted permission is not asked for again. A refused one is: the request is counted, and
    // the answer follows the current setting.
    if (permission_granted(permission)) return;
    ++permission_requests_shown_;
    permissions_[permission] = settings_.grant_on_request;
    log_("Permission " + permission + (settings_.grant_on_request ? " granted" : " refused"));
    changed();
}

void NotificationService::register_channel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) *it = channel;  // registering again updates it, as the phone does
    else channels_.push_back(channel);
    changed();
}

// The pointer goes into channels_, so registering a new channel may invalidate it; use it at once
// and don't keep it.
const NotificationChannel* NotificationService::channel(const std::string& id) const {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; });
    return it == channels_.end() ? nullptr : &*it;
}

std::int64_t NotificationService::send(Notification notification) {
    // Any id the caller filled in is overwritten.
    notification.id = next_id_++;
    scheduled_.push_back(notification);
    changed();
    return notification.id;
}

void NotificationService::pump() {
    if (scheduled_.empty()) return;
    const double now = clock_();
    // The common frame has nothing due: look before moving anything, so it allocates nothing.
    if (std::none_of(scheduled_.begin(), scheduled_.end(), [&](const Notification& n) { return n.fire_time <= now; }))
        return;
    std::vector<Notification> due;
    // Moves the notifications still to come to the front and the due ones to the back, both in
    // their old order. With now = 10 and fire times 12, 5, 9, 5, the 12 stays scheduled and 5, 9,
    // 5 become due; the sort below makes that 5, 5, 9, with the two equal ones in the order they
    // were scheduled.
    auto split = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                       [&](const Notification& n) { return n.fire_time > now; });
    if (split == scheduled_.end()) return;
    due.assign(split, scheduled_.end());
    scheduled_.erase(split, scheduled_.end());
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fire_time < b.fire_time; });
    // The due ones have left scheduled_ before a listener runs, and the loop walks the local list.
    // A listener may therefore call send(); what it adds waits for a later pump(), even if already
    // due.
    changed();
    for (const auto& n : due) {
        std::string why;
        // When both the permission and the channel are lacking, the permission is the reason
        // given.
        if (!permission_granted(post_permission)) why = "permission not granted";
        else if (!channel(n.channel)) why = "channel \"" + n.channel + "\" not registered";
        const bool shown = why.empty();
        if (shown) log_("Notification shown on " + n.channel + ": " + n.title + " - " + n.text);
        else log_("Notification not shown (" + why + "): " + n.title + " - " + n.text);
        // Notifications that were not shown are recorded too, and listeners hear of them with
        // shown false.
        delivered_.push_back(n);
        for (auto& l : listeners_) l(n, shown);
    }
}

}  // namespace platform
