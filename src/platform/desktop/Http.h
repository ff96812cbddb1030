#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"

namespace platform::desktop {

struct HttpOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 20000;
    size_t bodyLimit = 1 << 20;  // a longer body is an input/output error
    bool httpsOnly = true;       // tests against a loopback server turn this off
    std::string caFile;          // certificates to trust instead of the system's (tests only)
    // Starts the thread of one transfer; empty: std::thread. Tests make it fail as a system
    // out of threads would.
    std::function<std::thread(std::function<void()>)> startThread;
};

// An answer of the client: the game's answer and, for a failure, its cause in a few plain words
// ("time-out", "HTTP status 404") for the log. The cause names no body and no server text.
struct FetchResult : HttpAnswer {
    std::string failure;
};

// True for an address this client will fetch: https://host... (or http:// when allowed).
bool fetchableUrl(const std::string& url, bool httpsOnly);

// HTTP GET on worker threads with libcurl. Certificate verification stays on.
// `done` is called exactly once, on a worker thread (or, for an address that is refused at once
// or a transfer that cannot be started, on the caller's thread inside get()): whoever hands the
// answer to the game must post it.
class HttpClient {
public:
    using Done = std::function<void(FetchResult)>;

    explicit HttpClient(HttpOptions options = {});
    // Aborts transfers still running and waits for their threads.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void get(const std::string& url, Done done);

private:
    FetchResult fetch(const std::string& url);
    HttpOptions options_;
    std::atomic<bool> stopping_{false};
    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;
};

}  // namespace platform::desktop
