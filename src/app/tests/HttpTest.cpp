/*
 * Runs the fetch client and the desktop platform against small servers on the loopback address,
 * and checks which addresses, answers and failures come out. The client tests mostly pass a
 * callback that stores the answer and block until a worker thread has called it. The platform
 * tests count wake calls instead, then run the queued answers on their own thread with
 * runPosted(). Each server is declared before the client or device that uses it, so it outlives
 * the transfers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "LoopbackServer.h"
#include "platform/desktop/DesktopPlatform.h"
#include "Awaited.h"
#include "platform/desktop/Http.h"

using platform::HttpAnswer;
using platform::desktop::FetchResult;
using platform::desktop::HttpClient;
using platform::desktop::HttpOptions;

namespace {


// Plain HTTP is let through because the test server speaks no TLS. The total limit of 3000 ms
// stays below the 8000 ms that Awaited waits, so a time-out arrives as an answer and not as a
// missing one.
HttpOptions loopback() {
    HttpOptions o;
    o.httpsOnly = false;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 3000;
    return o;
}

}  // namespace

TEST(DesktopHttp, OnlyHttpsAddressesWithAHostAreFetched) {
    struct Case {
        const char* url;
        bool httpsOnly, fetchable;
    } cases[] = {
        {"https://example.org/gamemobile/vexilo/tasks.xml", true, true},
        {"HTTPS://example.org/x", true, true},
        {"http://example.org/x", true, false},
        {"http://example.org/x", false, true},
        {"/gamemobile/vexilo/tasks.xml", true, false},  // the address with an empty server
        {"", true, false},
        {"https://", true, false},
        {"https:///path", true, false},
        {"ftp://example.org/x", false, false},
        {"file:///etc/passwd", false, false},
        {"gopher://example.org", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::desktop::fetchableUrl(c.url, c.httpsOnly), c.fetchable) << c.url << " " << c.httpsOnly;
}

TEST(DesktopHttp, ReadsABodyAndRejectsErrorsLongBodiesAndPlainHttp) {
    const std::string doc = "<?xml version=\"1.0\"?><a>1</a>";
    {
        LoopbackServer server(LoopbackServer::ok(doc));
        HttpClient http(loopback());
        Awaited w;
        http.get(server.url(), w.done());
        HttpAnswer a = w.wait();
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.body, doc);
    }
    // The bodies over the limit hold 1048577 bytes, one more than 1 << 20. A chunked answer names
    // no total length in advance, so its size shows only as the chunks come in.
    struct Case {
        const char* what;
        std::string response;
        std::string cause;  // what the log will say
    } failures[] = {
        {"404", LoopbackServer::ok("missing", 404), "HTTP status 404"},
        {"500", LoopbackServer::ok("oops", 500), "HTTP status 500"},
        {"redirect without a place to go", LoopbackServer::ok("moved", 302), "HTTP status 302"},
        {"body over the limit", LoopbackServer::ok(std::string((1 << 20) + 1, 'x')), "over the size limit"},
        {"chunked body over the limit", LoopbackServer::chunked(std::string((1 << 20) + 1, 'x')),
         "over the size limit"},
        {"redirect to a file", LoopbackServer::redirect("file:///etc/hostname"), "redirect refused"},
        {"redirect to itself", LoopbackServer::redirect("/doc.xml"), "too many redirects"},
        {"garbage instead of HTTP", "\x01\x02 not http at all\r\n\r\n", "not an HTTP answer"},
        {"connection closed at once", "", "network error"},
    };
    for (auto& c : failures) {
        LoopbackServer server(c.response);
        HttpClient http(loopback());
        Awaited w;
        http.get(server.url(), w.done());
        FetchResult a = w.wait();
        EXPECT_FALSE(a.ok) << c.what;
        // Only the start is compared, since a failure may carry further detail after its cause.
        EXPECT_EQ(a.failure.substr(0, c.cause.size()), c.cause) << c.what << ": " << a.failure;
    }
    {
        // A body of exactly the limit is still a document.
        LoopbackServer server(LoopbackServer::ok(std::string(1 << 20, 'y')));
        HttpClient http(loopback());
        Awaited w;
        http.get(server.url(), w.done());
        HttpAnswer a = w.wait();
        EXPECT_TRUE(a.ok);
        // The full size shows that the body was neither refused nor cut at the limit.
        EXPECT_EQ(a.body.size(), size_t{1} << 20);
    }
    {
        // The game's client fetches https only: the same server over http is refused.
        LoopbackServer server(LoopbackServer::ok(doc));
        HttpClient http;
        Awaited w;
        http.get(server.url(), w.done());
        FetchResult a = w.wait();
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.failure, "address refused");
    }
}

TEST(DesktopHttp, HttpsWithoutAValidCertificateFails) {
    // A loopback port that speaks plain HTTP: the TLS handshake cannot succeed, and nothing is
    // accepted unverified.
    LoopbackServer server(LoopbackServer::ok("<a>1</a>"));
    // httpsOnly keeps its default here; just the time limits are shortened, so a handshake that
    // hangs cannot outlast the wait.
    HttpOptions o;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 3000;
    HttpClient http(o);
    Awaited w;
    http.get("https://127.0.0.1:" + std::to_string(server.port()) + "/doc.xml", w.done());
    FetchResult a = w.wait();
    EXPECT_FALSE(a.ok);
    // The exact cause matters: a time-out or a general network error would also leave `ok` false
    // without showing that TLS was what failed.
    EXPECT_EQ(a.failure, "TLS or certificate error");
}

TEST(DesktopHttp, AStalledServerTimesOutAndShutdownDoesNotWaitForIt) {
    using clock = std::chrono::steady_clock;
    LoopbackServer server("", /*stall=*/true);
    {
        HttpOptions o = loopback();
        // Replaces the 3000 ms of loopback(). The bound of 2500 ms below lies between the two, so
        // the test fails if this shorter limit is ignored.
        o.totalTimeoutMs = 300;
        HttpClient http(o);
        Awaited w;
        auto t0 = clock::now();
        http.get(server.url(), w.done());
        FetchResult a = w.wait();
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.failure, "time-out");
        EXPECT_LT(clock::now() - t0, std::chrono::milliseconds(2500));
    }
    {
        HttpOptions o = loopback();
        // Far longer than the bound checked below, so the transfer's own time-out cannot be what
        // ends it; the client's destructor has to.
        o.totalTimeoutMs = 20000;
        auto t0 = clock::now();
        {
            HttpClient http(o);
            http.get(server.url(), [](HttpAnswer) {});
            // Gives the transfer time to start and reach the stalled server before the client is
            // destroyed.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Read after the inner block, so the time includes the client's destructor.
        EXPECT_LT(clock::now() - t0, std::chrono::milliseconds(3000));
    }
}

namespace {

// A system out of threads, for the first `refusals` transfers.
std::function<std::thread(std::function<void()>)> threadsRefused(int refusals) {
    // The count is shared because std::function copies its callable, and each copy must draw on
    // the same number. It is atomic so that calls from several threads stay correct. fetch_sub
    // gives the value before subtracting: with 1 refusal the first call sees 1 and throws, the
    // second sees 0 and starts a thread.
    auto left = std::make_shared<std::atomic<int>>(refusals);
    return [left](std::function<void()> job) {
        if (left->fetch_sub(1) > 0)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
        return std::thread(std::move(job));
    };
}

}  // namespace

TEST(DesktopHttp, ATransferWithoutAThreadFailsAndTheNextOneStillWorks) {
    LoopbackServer server(LoopbackServer::ok("<a>1</a>"));
    HttpOptions o = loopback();
    o.startThread = threadsRefused(1);
    HttpClient http(o);
    Awaited refused, served;
    http.get(server.url(), refused.done());
    // The caller is still answered through its callback; the exception does not escape from get().
    FetchResult a = refused.wait();
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.failure, "could not start");
    http.get(server.url(), served.done());
    // The same client is used again, so a refused transfer must leave nothing behind that blocks
    // the next.
    EXPECT_EQ(served.wait().body, "<a>1</a>");
}

TEST(DesktopPlatformFetch, AnswersArriveOnlyThroughTheGameThreadsQueue) {
    LoopbackServer server(LoopbackServer::ok("<a>0</a>"));
    // These are declared before the device, so they still exist while its destructor runs and a
    // worker may yet call `wake`. The mutex guards `wakes`, which is changed by whichever thread
    // reports an answer.
    std::mutex m;
    std::condition_variable cv;
    int wakes = 0;
    platform::desktop::DesktopOptions o;
    o.wake = [&] {
        std::lock_guard<std::mutex> lock(m);
        ++wakes;
        cv.notify_all();
    };
    // The device keeps the default fetch options, so the plain http address of a running server is
    // refused like the other two.
    platform::desktop::DesktopPlatform device(o);
    std::vector<std::pair<std::string, HttpAnswer>> got;
    auto record = [&](std::string tag) { return [&got, tag](const HttpAnswer& a) { got.emplace_back(tag, a); }; };
    device.httpGet("/gamemobile/_android/vexilo/get4.xml", record("no server"));
    device.httpGet("ftp://example.org/x", record("ftp"));
    device.httpGet(server.url(), record("plain http"));
    EXPECT_TRUE(got.empty()) << "an answer ran inside the call";
    {
        std::unique_lock<std::mutex> lock(m);
        // Each of the three requests should bring one wake. If they do not come within 5 seconds
        // the test goes on and the checks below decide.
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return wakes >= 3; });
    }
    EXPECT_TRUE(got.empty()) << "an answer ran on a worker thread";
    // Runs the queued answers here, on the calling thread, and returns true because there were
    // some; the second call below finds the queue empty.
    EXPECT_TRUE(device.runPosted());
    ASSERT_EQ(got.size(), 3u);
    for (auto& [tag, a] : got) EXPECT_FALSE(a.ok) << tag;
    EXPECT_FALSE(device.runPosted());
}

TEST(DesktopPlatformFetch, AFailedFetchLogsItsCauseBeforeTheGameHearsOfIt) {
    LoopbackServer server(LoopbackServer::ok("<a>0</a>"));
    std::mutex m;
    std::condition_variable cv;
    int wakes = 0;
    platform::desktop::DesktopOptions o;
    o.http = loopback();
    // The first request fails for want of a thread and the second is served, so one run covers
    // both outcomes.
    o.http.startThread = threadsRefused(1);
    o.wake = [&] {
        std::lock_guard<std::mutex> lock(m);
        ++wakes;
        cv.notify_all();
    };
    platform::desktop::DesktopPlatform device(o);
    std::vector<HttpAnswer> got;
    // Writes to the same log as the device, so the captured text shows which of the two lines came
    // first.
    auto answer = [&](const HttpAnswer& a) {
        got.push_back(a);
        device.log(a.ok ? "game: document" : "game: input/output error");
    };
    ::testing::internal::CaptureStderr();
    device.httpGet(server.url("/refused.xml"), answer);
    device.httpGet(server.url("/served.xml"), answer);
    EXPECT_TRUE(got.empty()) << "an answer ran inside the call";
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return wakes >= 2; });
    }
    device.runPosted();
    std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0].ok);
    EXPECT_TRUE(got[1].ok);
    // The cause stands before the game's own line for the same fetch. The served document adds
    // only the game's line.
    EXPECT_EQ(log, "fetch failed (could not start): " + server.url("/refused.xml") +
                       "\ngame: input/output error\ngame: document\n");
}

TEST(DesktopLog, AFetchedDocumentIsLoggedOnOneLineWithoutControlCharacters) {
    // Tabs and Cyrillic letters pass unchanged, a CR LF pair becomes one \n, and other control
    // characters become \x and two hex digits. The last text is given its length of 4, as its zero
    // byte would otherwise end it after the "a".
    struct Case {
        std::string text, logged;
    } cases[] = {
        {"<a>1</a>", "<a>1</a>"},
        {"Ошибка XML\tна телефоне", "Ошибка XML\tна телефоне"},
        {"<tasks>\r\n<t>1</t>\r\n</tasks>", "<tasks>\\n<t>1</t>\\n</tasks>"},
        {"red \x1b[31mtext\x1b[0m\x07", "red \\x1b[31mtext\\x1b[0m\\x07"},
        {std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::desktop::logLine(c.text), c.logged) << c.logged;
}
