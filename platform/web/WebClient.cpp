/*
 * Makes HTTP GET requests on worker threads through a libcurl opened at run time, and hands the
 * answers to callbacks from pump. A worker puts its result in finished_ under mutex_; pump takes
 * the whole queue and runs the callbacks on its own caller's thread. In replay mode no thread is
 * started: the request stays in waiting_ until answer supplies a result, which then takes the same
 * way through finished_ and pump.
 */
#include "platform/web/WebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {

// The libcurl entry points the client calls, looked up in the library opened
// by dlopen. The handle stays open until the client is destroyed.
struct CurlLibrary {
    void* handle = nullptr;
    // The pointer types must match the declarations in curl.h, since dlsym gives an untyped
    // address that is cast to them unchecked.
    CURLcode (*global_init)(long) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
};

namespace {

// Opens `file` and looks up every entry point; null with `error` set when the
// library or one of its functions is missing.
std::unique_ptr<CurlLibrary> open_curl(const std::string& file, std::string& error) {
    auto lib = std::make_unique<CurlLibrary>();
    // RTLD_NOW resolves the library's own symbols here, so a broken dependency fails at this call
    // and not in mid-transfer.
    lib->handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib->handle) {
        // dlerror may give null, and adding a null pointer to a std::string is undefined.
        const char* why = ::dlerror();
        error = "cannot load " + file + " (" + (why ? why : "unknown reason") + ")";
        return nullptr;
    }
    bool complete = true;
    // The pointer type for the cast is deduced from the field passed in. Only the first missing
    // name is reported, though the lookups go on.
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib->handle, name));
        if (!fn && complete) {
            complete = false;
            error = file + " has no " + name;
        }
    };
    find(lib->global_init, "curl_global_init");
    find(lib->global_cleanup, "curl_global_cleanup");
    find(lib->easy_init, "curl_easy_init");
    find(lib->easy_setopt, "curl_easy_setopt");
    find(lib->easy_perform, "curl_easy_perform");
    find(lib->easy_getinfo, "curl_easy_getinfo");
    find(lib->easy_cleanup, "curl_easy_cleanup");
    find(lib->easy_strerror, "curl_easy_strerror");
    if (!complete) {
        ::dlclose(lib->handle);
        return nullptr;
    }
    // Reference-counted by libcurl; made here, once, before any transfer starts.
    if (CURLcode code = lib->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        // The message is copied before dlclose, because the text belongs to the library being
        // unloaded.
        error = file + " failed to start (" + lib->easy_strerror(code) + ")";
        ::dlclose(lib->handle);
        return nullptr;
    }
    return lib;
}

// libcurl takes a return value smaller than the bytes offered as a write error, so the full size
// is claimed although nothing is kept.
size_t discard_body(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return makes libcurl abort the transfer, which lets the destructor cut short a slow
// request.
int abort_when_stopping(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

}  // namespace

// Opens nothing yet: the first worker that calls curl() loads the library, so a missing one shows
// up only after a request.
WebClient::WebClient(WebClientSettings settings, LogSink log, std::string library)
    : settings_(settings), log_(std::move(log)), library_(std::move(library)) {}

// The order matters: the flag makes running transfers abort, the joins wait until no worker uses
// curl_ or other members, and only then is libcurl cleaned up and unloaded. Results not yet pumped
// are dropped without their callbacks.
WebClient::~WebClient() {
    stopping_ = true;
    for (auto& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    if (curl_) {
        curl_->global_cleanup();
        ::dlclose(curl_->handle);
    }
}

const CurlLibrary* WebClient::curl() {
    // Workers that arrive together wait here until one has finished loading. A failure is
    // remembered too, so the load is not tried again.
    std::call_once(load_once_, [this] {
        curl_ = open_curl(library_, load_error_);
        if (curl_) {
            library_loaded_ = true;
            return;
        }
        if (load_error_.empty()) load_error_ = "cannot load " + library_;
        // Set after load_error_ is filled, because get and pump read that text once they see this
        // flag.
        load_failed_ = true;
    });
    return curl_.get();
}

// Counts the workers that have not queued a result yet; replayed requests and immediate failures
// are not included.
int WebClient::in_flight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

WebResult WebClient::perform(const CurlLibrary& lib, const std::string& url, const WebClientSettings& settings,
                             const std::atomic<bool>& stop) {
    WebResult result;
    CURL* curl = lib.easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    // Starts empty so that the end of this function can tell whether libcurl wrote a detailed
    // message. It must outlive easy_perform.
    char errbuf[CURL_ERROR_SIZE] = {0};
    // 2.5 seconds becomes 2500. Tiny values such as 0.0001 round to 0, which libcurl reads as no
    // time limit, so they are raised to 1.
    const long timeout_ms = std::max(1L, static_cast<long>(std::lround(settings.timeout_seconds * 1000.0)));
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // needed for time-outs on threads
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // easy_setopt is variadic and reads a long here, so the argument must have exactly that type.
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(settings.max_redirects));
    // Limits both the first address and redirects to web schemes; otherwise libcurl would also
    // follow others it supports, such as file.
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard_body);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // libcurl calls the progress function, and with it the stop check, only when this option is 0.
    lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abort_when_stopping);
    lib.easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stop));
    lib.easy_setopt(curl, CURLOPT_USERAGENT, "nightshift");
    CURLcode code = lib.easy_perform(curl);
    // CURLE_OK means that a response arrived, whatever its status: a 404 ends up here as
    // HttpStatus, not as a network error.
    if (code == CURLE_OK) {
        long status = 0;
        lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.kind = WebResult::Kind::HttpStatus;
        result.status = static_cast<int>(status);
    } else {
        result.kind = WebResult::Kind::NetworkError;
        result.error = errbuf[0] ? errbuf : lib.easy_strerror(code);
    }
    lib.easy_cleanup(curl);
    return result;
}

// Returns at once, and the callback runs only from a later pump, even when the request fails
// immediately. The worker holds its own reference to the request, so the caller may drop the
// returned pointer.
std::shared_ptr<WebRequest> WebClient::get(const std::string& url, std::function<void(const WebResult&)> callback) {
    auto request = std::make_shared<WebRequest>();
    request->url_ = url;
    request->callback_ = std::move(callback);
    request->index_ = ++requests_made_;
    request->sent_frame_ = frame_;
    if (on_sent_) on_sent_(*request);
    if (replay_) {
        waiting_.push_back(request);
        return request;
    }
    reap_threads();
    // Once the library is known to be missing, the answer needs no thread.
    if (!online_ || load_failed_) {
        WebResult failed;
        failed.error = online_ ? load_error_ : "device is offline";
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.push_back({request, failed});
        return request;
    }
    auto flag = std::make_shared<std::atomic<bool>>(false);
    {
        // Counted before the thread starts, so the worker's decrement cannot come first.
        std::lock_guard<std::mutex> lock(mutex_);
        ++running_;
    }
    // The worker gets its own copy, so later changes to settings_ do not reach a transfer under
    // way.
    const WebClientSettings settings = settings_;
    workers_.push_back({std::thread([this, request, url, settings, flag] {
                            WebResult r;
                            if (const CurlLibrary* lib = curl()) {
                                ++requests_sent_;
                                r = perform(*lib, url, settings, stopping_);
                            } else {
                                r.error = load_error_;
                            }
                            // Queueing and counting down share one lock, so whoever sees in_flight
                            // drop finds the result already queued.
                            std::lock_guard<std::mutex> lock(mutex_);
                            finished_.push_back({request, std::move(r)});
                            --running_;
                            // Set before the lock is released, so a pump that takes this result
                            // also finds the flag set and can join the thread.
                            flag->store(true);
                        }),
                        flag});
    return request;
}

namespace {

// Used after a search of waiting_ has failed, so an index within 1..made is taken as answered.
// Index 3 with one request made gives "no request 3 was made (1 request so far)".
std::string not_waiting(int index, int made) {
    if (index < 1 || index > made)
        return "no request " + std::to_string(index) + " was made (" + std::to_string(made) +
               (made == 1 ? " request so far)" : " requests so far)");
    return "request " + std::to_string(index) + " has its answer already";
}

}  // namespace

std::vector<std::shared_ptr<WebRequest>>::iterator WebClient::find_waiting(int index) {
    return std::find_if(waiting_.begin(), waiting_.end(), [index](const auto& r) { return r->index_ == index; });
}

// Returns an empty string on success. The request stays in waiting_, so answer still accepts it
// afterwards; marking it twice keeps one entry.
std::string WebClient::leave_unanswered(int index) {
    if (find_waiting(index) == waiting_.end()) return not_waiting(index, requests_made_);
    if (!left_unanswered(index)) left_unanswered_.push_back(index);
    return {};
}

bool WebClient::left_unanswered(int index) const {
    return std::find(left_unanswered_.begin(), left_unanswered_.end(), index) != left_unanswered_.end();
}

// Only queues the result; the callback waits for pump. waiting_ needs no lock because the workers
// do not touch it, unlike finished_.
std::string WebClient::answer(int index, WebResult result) {
    auto it = find_waiting(index);
    if (it == waiting_.end()) return not_waiting(index, requests_made_);
    std::shared_ptr<WebRequest> request = std::move(*it);
    waiting_.erase(it);
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back({std::move(request), std::move(result)});
    return {};
}

// Joins only threads that have set their flag, so it does not wait for a transfer still running.
void WebClient::reap_threads() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebClient::pump() {
    if (load_failed_ && !load_error_logged_) {
        load_error_logged_ = true;
        if (log_) log_("web: " + load_error_ + "; every web request fails as a network error");
    }
    std::vector<Finished> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (finished_.empty()) return;
        // Swapped out so that callbacks run without the lock. A callback may call get; a failure
        // it queues goes to the fresh finished_ and is delivered by the next pump.
        ready.swap(finished_);
    }
    for (auto& f : ready) {
        // The result and the done mark are set before either callback, so both see a completed
        // request.
        f.request->result_ = std::move(f.result);
        f.request->done_ = true;
        if (on_answered_) on_answered_(*f.request);
        if (f.request->callback_) f.request->callback_(f.request->result_);
        // Releases what the callback captured; one that holds its own request would otherwise keep
        // it alive for ever.
        f.request->callback_ = nullptr;
    }
    reap_threads();
}

}  // namespace platform
