#include "platform/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

size_t discard_body(char*, size_t size, size_t count, void*) { return size * count; }

int abort_when_stopping(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

}  // namespace

WebClient::WebClient(WebClientSettings settings) : settings_(settings) {
    // Reference-counted by libcurl; made here, on the main thread, before any transfer thread runs.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

WebClient::~WebClient() {
    stopping_ = true;
    for (auto& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    curl_global_cleanup();
}

int WebClient::in_flight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

WebResult WebClient::perform(const std::string& url, const WebClientSettings& settings,
                             const std::atomic<bool>& stop) {
    WebResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    const long timeout_ms = std::max(1L, static_cast<long>(std::lround(settings.timeout_seconds * 1000.0)));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // needed for time-outs on threads
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(settings.max_redirects));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard_body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abort_when_stopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stop));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "nightshift");
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.kind = WebResult::Kind::HttpStatus;
        result.status = static_cast<int>(status);
    } else {
        result.kind = WebResult::Kind::NetworkError;
        result.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return result;
}

std::shared_ptr<WebRequest> WebClient::get(const std::string& url, std::function<void(const WebResult&)> callback) {
    auto request = std::make_shared<WebRequest>();
    request->url_ = url;
    request->callback_ = std::move(callback);
    reap_threads();
    if (!online_) {
        WebResult offline;
        offline.error = "device is offline";
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.push_back({request, offline});
        return request;
    }
    ++requests_sent_;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++running_;
    }
    const WebClientSettings settings = settings_;
    workers_.push_back({std::thread([this, request, url, settings, flag] {
                            WebResult r = perform(url, settings, stopping_);
                            std::lock_guard<std::mutex> lock(mutex_);
                            finished_.push_back({request, std::move(r)});
                            --running_;
                            flag->store(true);
                        }),
                        flag});
    return request;
}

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
    std::vector<Finished> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (finished_.empty()) return;
        ready.swap(finished_);
    }
    for (auto& f : ready) {
        f.request->result_ = std::move(f.result);
        f.request->done_ = true;
        if (f.request->callback_) f.request->callback_(f.request->result_);
        f.request->callback_ = nullptr;
    }
    reap_threads();
}

}  // namespace platform
