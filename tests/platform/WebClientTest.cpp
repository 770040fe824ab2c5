// The web client against small HTTP servers of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/web/WebClient.h"
#include "tests/platform/LoopbackServer.h"

using namespace platform;
using namespace std::chrono_literals;
using tests::LoopbackServer;
using tests::free_port_nobody_listens_on;

namespace {

// Pumps like a frame loop until the request is done or `limit` passes.
bool pump_until_done(WebClient& web, const WebRequest& r, std::chrono::milliseconds limit) {
    // The steady clock is unaffected by changes to the system time, so the limit holds. On running
    // out of time the function returns false, which the callers assert on.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!r.done() && std::chrono::steady_clock::now() < end) {
        web.pump();
        // Gives the transfer time to progress between pumps instead of spinning.
        std::this_thread::sleep_for(2ms);
    }
    return r.done();
}

}  // namespace

TEST(WebClient, StatusAnswersAreHttpStatusesDeliveredOnThePumpingThread) {
    // A full HTTP reply as the server sends it, and the status the client must report. Error
    // statuses such as 404 and 503 still count as answers, not as network errors.
    struct Case {
        std::string reply;
        int status;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok", 200},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 404},
        {"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackServer server(c.reply);
        WebClient web({.timeout_seconds = 2});
        std::thread::id callback_thread;
        int calls = 0;
        auto r = web.get(server.url("/probe"), [&](const WebResult&) {
            callback_thread = std::this_thread::get_id();
            ++calls;
        });
        // Holds even if the server has already replied, because completion is only handed over by
        // pump; callers can finish their own setup after get returns.
        EXPECT_FALSE(r->done());  // never answered inside the call
        ASSERT_TRUE(pump_until_done(web, *r, 3s));
        EXPECT_EQ(r->result().kind, WebResult::Kind::HttpStatus);
        EXPECT_EQ(r->result().status, c.status);
        EXPECT_EQ(calls, 1);
        // pump_until_done pumps on this thread, so a callback run from a transfer thread would
        // show another id here.
        EXPECT_EQ(callback_thread, std::this_thread::get_id());
    }
}

TEST(WebClient, RefusedConnectionIsANetworkError) {
    WebClient web({.timeout_seconds = 2});
    // Nothing listens on this port, so the connection is refused at once and the error comes well
    // before the two second timeout.
    auto r = web.get("http://127.0.0.1:" + std::to_string(free_port_nobody_listens_on()) + "/");
    ASSERT_TRUE(pump_until_done(web, *r, 3s));
    EXPECT_TRUE(r->result().network_error());
    EXPECT_FALSE(r->result().error.empty());
}

TEST(WebClient, HangingServerTimesOutAsANetworkError) {
    LoopbackServer server("");  // accepts and never answers
    WebClient web({.timeout_seconds = 1});
    const auto start = std::chrono::steady_clock::now();
    auto r = web.get(server.url());
    // The frame loop goes on meanwhile: pump does not block.
    const auto pump_start = std::chrono::steady_clock::now();
    web.pump();
    // The server is hanging at this point, so a pump that waited for the transfer would take about
    // the full second of the timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - pump_start, 100ms);
    ASSERT_TRUE(pump_until_done(web, *r, 4s));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(r->result().network_error());
    // The bounds sit around the one second timeout: 900 ms allows for timer slack and still rules
    // out an early failure, while 3 s allows for a slow machine.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 3s);
    // A timeout is not followed by another try.
    EXPECT_EQ(server.connections(), 1);
}

TEST(WebClient, OfflineDeviceGetsANetworkErrorWithoutARequest) {
    // The server would answer 200, so a request that slipped out would show up as a success and as
    // a connection.
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    WebClient web;
    web.set_online(false);
    auto r = web.get(server.url());
    EXPECT_FALSE(r->done());
    // A single pump is enough, as there is no transfer to wait for; the answer is still held back
    // until then, as for any other request.
    web.pump();
    ASSERT_TRUE(r->done());
    EXPECT_TRUE(r->result().network_error());
    EXPECT_EQ(web.requests_sent(), 0);
    EXPECT_FALSE(web.library_loaded());  // nothing went out, so libcurl was never opened
    // A stray connection from another thread would need a moment to reach the server, so the count
    // is read only after a pause.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.connections(), 0);
}

TEST(WebClient, TransferLibraryIsOpenedOnTheFirstRequestThatGoesOut) {
    LoopbackServer server("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    WebClient web({.timeout_seconds = 2});
    // Building a client does not load the library; that cost falls on the first request sent.
    EXPECT_FALSE(web.library_loaded());
    auto r = web.get(server.url());
    ASSERT_TRUE(pump_until_done(web, *r, 3s));
    EXPECT_TRUE(web.library_loaded());
    EXPECT_EQ(r->result().status, 204);
    EXPECT_EQ(web.requests_sent(), 1);
}

// The library is opened on the request's own thread: a load that does not
// finish (here a "library" that is a pipe nobody writes to yet) holds up
// neither `get` nor `pump`, and its failure arrives later like any answer.
TEST(WebClient, OpeningTheLibraryDoesNotHoldUpTheCaller) {
    // mkdtemp replaces the Xs in place, so this has to be a writable array and not a pointer to a
    // literal.
    char dir[] = "/tmp/nightshift-web-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string pipe = std::string(dir) + "/libcurl-stand-in.so";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Both flags are written on one thread and read on another, hence atomic.
    std::atomic<bool> returned{false}, writer_opened{false};
    // Lets the load go on once `get` is back (or, if `get` waited for it, after a while).
    std::thread writer([&] {
        // The time limit keeps the test from deadlocking: if get did wait for the load, returned
        // would stay false, and the writer opens the pipe after 3 s anyway.
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (!returned && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
        // Opening a FIFO for writing blocks until a reader opens it, and the loader's open for
        // reading blocks until this one. The two release each other.
        int fd = ::open(pipe.c_str(), O_WRONLY);
        writer_opened = true;
        // Once the writer closes the pipe, the loader finds text where a shared library's header
        // should be, and the load fails.
        const char junk[] = "not a shared library";
        if (fd >= 0) {
            (void)!::write(fd, junk, sizeof junk);
            ::close(fd);
        }
    });
    // Declared outside the client's scope because the log callback writes into it and it is read
    // after the client is gone.
    std::vector<std::string> lines;
    {
        // The last argument names the library to load, here the pipe.
        WebClient web({.timeout_seconds = 1}, [&](std::string_view l) { lines.emplace_back(l); }, pipe);
        auto r = web.get("http://127.0.0.1:9/");
        returned = true;
        EXPECT_FALSE(writer_opened) << "get waited for the library to load";
        web.pump();
        EXPECT_FALSE(r->done());
        EXPECT_TRUE(lines.empty());
        // The limit is longer than the writer's own 3 s, so its fallback can still let the request
        // finish.
        ASSERT_TRUE(pump_until_done(web, *r, 5s));
        EXPECT_TRUE(r->result().network_error());
        // The error names the library that failed, not the address that was asked for.
        EXPECT_NE(r->result().error.find(pipe), std::string::npos) << r->result().error;
        EXPECT_FALSE(web.library_loaded());
    }
    // A thread that is still joinable when destroyed ends the program. The join returns because
    // the load has opened the other end of the pipe by now.
    writer.join();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot load"), std::string::npos) << lines[0];
    ::unlink(pipe.c_str());
    ::rmdir(dir);
}

TEST(WebClient, MissingTransferLibraryIsLoggedOnceAndAnswersNetworkErrors) {
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    std::vector<std::string> lines;
    WebClient web({.timeout_seconds = 1}, [&](std::string_view l) { lines.emplace_back(l); },
                  "libnightshift-missing-curl.so.4");
    auto first = web.get(server.url());
    // Started before any pump, so both requests are under way before the failure is known to the
    // caller; they must still produce one log line between them.
    auto second = web.get(server.url());
    ASSERT_TRUE(pump_until_done(web, *first, 3s));
    ASSERT_TRUE(pump_until_done(web, *second, 3s));
    // Known missing now: a third is answered at the next pump, with no thread.
    auto third = web.get(server.url());
    // One pump has to do for the third request, with no waiting loop.
    web.pump();
    for (const auto& r : {first, second, third}) {
        ASSERT_TRUE(r->done());
        EXPECT_TRUE(r->result().network_error());
        EXPECT_NE(r->result().error.find("libnightshift-missing-curl.so.4"), std::string::npos) << r->result().error;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot load libnightshift-missing-curl.so.4"), std::string::npos) << lines[0];
    EXPECT_FALSE(web.library_loaded());
    // Requests that fail for want of the library are not counted as sent, which agrees with the
    // server seeing no connection.
    EXPECT_EQ(web.requests_sent(), 0);
    EXPECT_EQ(server.connections(), 0);
}

TEST(WebClient, OnlyWebAddressesAreFetched) {
    WebClient web({.timeout_seconds = 1});
    // libcurl can read file addresses as well, so the client has to limit the schemes itself, or a
    // local file would come back as an answer.
    auto r = web.get("file:///etc/hostname");
    ASSERT_TRUE(pump_until_done(web, *r, 2s));
    EXPECT_TRUE(r->result().network_error());
}

TEST(WebClient, DestroyingTheClientAbortsATransferInFlight) {
    // Given an empty reply, the server accepts and stays silent, so the transfer cannot finish by
    // itself.
    LoopbackServer server("");
    const auto start = std::chrono::steady_clock::now();
    {
        WebClient web({.timeout_seconds = 30});
        web.get(server.url());
        // Leaves time for the transfer to get going, so that the destructor meets one in progress.
        std::this_thread::sleep_for(100ms);
    }
    // Far below the 30 s timeout: a destructor that waited for the transfer to end would exceed
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}
