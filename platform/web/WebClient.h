#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/LogSink.h"

namespace platform {

struct CurlLibrary;

struct WebResult {
    enum class Kind { NetworkError, HttpStatus };
    Kind kind = Kind::NetworkError;
    int status = 0;     // the HTTP status when kind is HttpStatus
    std::string error;  // what failed when kind is NetworkError

    bool network_error() const { return kind == Kind::NetworkError; }
};

// One GET request. Polled from a timed sequence (`done`) or answered through
// the callback given to `WebClient::get`; either way the result only appears
// during `WebClient::pump`, on the thread that calls it.
class WebRequest {
public:
    bool done() const { return done_; }
    const WebResult& result() const { return result_; }
    const std::string& url() const { return url_; }
    // 1 for the client's first request, 2 for the next, in the order they were made.
    int index() const { return index_; }
    // The frame the request was made in (WebClient::set_frame).
    std::uint64_t sent_frame() const { return sent_frame_; }

private:
    friend class WebClient;
    std::string url_;
    int index_ = 0;
    std::uint64_t sent_frame_ = 0;
    bool done_ = false;
    WebResult result_;
    std::function<void(const WebResult&)> callback_;
};

struct WebClientSettings {
    double timeout_seconds = 10;  // for the whole request, connection included
    int max_redirects = 5;
};

// The shared library that does the transfers, opened on the first request.
inline constexpr const char* k_curl_library = "libcurl.so.4";

// The web client: one GET to an address, answered as a network error or an
// HTTP status. The transfer runs on a thread of its own (libcurl); the result
// is handed over on the main thread by `pump`. A device that is offline gets a
// network error without any request being made. Only http and https are spoken.
//
// libcurl and its TLS libraries are opened with dlopen by the first request
// that goes out, on that request's thread, not at start-up and never on the
// thread that calls `get`: a run that makes no request does not pay for
// loading and linking them, and the frame that sends the first one does not
// wait for it. When the library cannot be opened, the error is logged once
// (by `pump`, on its thread) and every request is answered as a network
// error that says why.
//
// A replay of a recorded session sends nothing: in replay mode every request
// waits, whatever the network, until `answer` hands it the result the
// recording holds, which `pump` then delivers like any other.
class WebClient {
public:
    explicit WebClient(WebClientSettings settings = {}, LogSink log = stdout_log(),
                       std::string library = k_curl_library);
    ~WebClient();  // aborts transfers still running and waits for their threads
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    void set_online(bool online) { online_ = online; }
    bool online() const { return online_; }
    void set_settings(const WebClientSettings& settings) { settings_ = settings; }

    std::shared_ptr<WebRequest> get(const std::string& url, std::function<void(const WebResult&)> callback = {});

    // Hands finished results to their requests and calls their callbacks. Call
    // once per frame from the main loop.
    void pump();

    // The frame that is starting (the one pump runs in): requests made from
    // now on are marked with it.
    void set_frame(std::uint64_t frame) { frame_ = frame; }

    // Told of every request made, and of every result as pump hands it over
    // (before the request's callback). For the recorder of a played session.
    void set_on_sent(std::function<void(const WebRequest&)> fn) { on_sent_ = std::move(fn); }
    void set_on_answered(std::function<void(const WebRequest&)> fn) { on_answered_ = std::move(fn); }

    // ---- replay mode ----
    void set_replay(bool replay) { replay_ = replay; }
    bool replaying() const { return replay_; }
    // Gives request `index` its result, handed over at the next pump. Returns
    // "" or why it cannot: no such request was made yet, or it has its result.
    std::string answer(int index, WebResult result);
    // Marks waiting request `index` as one the replay leaves without its
    // answer (the recording ended before it came). "" or why not.
    std::string leave_unanswered(int index);
    bool left_unanswered(int index) const;
    // The requests still waiting for `answer`, in the order they were made.
    const std::vector<std::shared_ptr<WebRequest>>& waiting() const { return waiting_; }

    // Requests that went out to the network.
    int requests_sent() const { return requests_sent_.load(); }
    // Requests made, whether they went out, failed at once or wait for a replay's answer.
    int requests_made() const { return requests_made_; }
    int in_flight() const;
    // Whether the transfer library has been opened (by a request that went out).
    bool library_loaded() const { return library_loaded_.load(); }

private:
    struct Finished {
        std::shared_ptr<WebRequest> request;
        WebResult result;
    };
    static WebResult perform(const CurlLibrary& curl, const std::string& url, const WebClientSettings& settings,
                             const std::atomic<bool>& stop);
    void reap_threads();
    // The waiting request (replay mode) of that number, or waiting_.end().
    std::vector<std::shared_ptr<WebRequest>>::iterator find_waiting(int index);
    // Opens the library on first use, on the calling transfer thread (others
    // wait for it); null (and load_error_ set) when it cannot be.
    const CurlLibrary* curl();

    WebClientSettings settings_;
    LogSink log_;
    std::string library_;
    std::once_flag load_once_;
    std::unique_ptr<CurlLibrary> curl_;  // set once, in load_once_; outlives the transfer threads
    std::string load_error_;             // why the library could not be opened; set in load_once_
    std::atomic<bool> library_loaded_{false};
    std::atomic<bool> load_failed_{false};  // load_error_ is set
    bool load_error_logged_ = false;        // main thread only

    bool online_ = true;
    bool replay_ = false;
    std::atomic<int> requests_sent_{0};
    int requests_made_ = 0;
    std::uint64_t frame_ = 0;
    std::function<void(const WebRequest&)> on_sent_, on_answered_;
    std::vector<std::shared_ptr<WebRequest>> waiting_;  // replay mode: made, not yet answered
    std::vector<int> left_unanswered_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Finished> finished_;  // guarded by mutex_
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers_;  // main thread only
    int running_ = 0;              // guarded by mutex_
};

}  // namespace platform
