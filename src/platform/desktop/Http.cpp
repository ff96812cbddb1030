#include "platform/desktop/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <new>

namespace platform::desktop {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Transfer {
    std::string body;
    size_t limit = 0;
    bool tooLong = false;
    bool outOfMemory = false;
    const std::atomic<bool>* stopping = nullptr;
};

// libcurl is C: nothing may unwind through it, so a failure here ends the transfer instead.
size_t onBody(char* data, size_t size, size_t count, void* user) noexcept {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (n > t->limit - t->body.size()) {
        t->tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    try {
        t->body.append(data, n);
    } catch (const std::exception&) {
        t->outOfMemory = true;
        return 0;
    }
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
    auto* t = static_cast<Transfer*>(user);
    return t->stopping->load() ? 1 : 0;
}

FetchResult failed(std::string cause) {
    FetchResult r;
    r.failure = std::move(cause);
    return r;
}

// Plain words of our own, never curl's error buffer: that may quote a redirect's address or
// what the server sent.
std::string causeOf(CURLcode rc, long status, long connectErrno) {
    // The address asked for has passed fetchableUrl(): a scheme that is not allowed can only come
    // from a redirect. (curl says the same of an answer in HTTP/0.9, which has no status.)
    if (rc == CURLE_UNSUPPORTED_PROTOCOL && status >= 300 && status < 400) return "redirect refused";
    switch (rc) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
        return "not an HTTP answer";
    case CURLE_OPERATION_TIMEDOUT:
        return "time-out";
    case CURLE_COULDNT_CONNECT:
        return connectErrno == ECONNREFUSED ? "connection refused" : "could not connect";
    case CURLE_TOO_MANY_REDIRECTS:
        return "too many redirects";
    case CURLE_FILESIZE_EXCEEDED:
        return "over the size limit";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return "TLS or certificate error";
    case CURLE_ABORTED_BY_CALLBACK:
        return "stopped at exit";
    default:
        return std::string("network error (") + curl_easy_strerror(rc) + ")";
    }
}

void initCurlOnce() {
    static std::once_flag once;
    // The global set-up must precede the first handle and run once, even if clients are built on
    // several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool fetchableUrl(const std::string& url, bool httpsOnly) {
    std::string u = lower(url);
    for (std::string scheme : {std::string("https://"), std::string("http://")}) {
        if (scheme == "http://" && httpsOnly) continue;
        if (u.rfind(scheme, 0) == 0) {
            // Something must follow the scheme before the path: a host.
            size_t hostStart = scheme.size();
            return hostStart < u.size() && u[hostStart] != '/' && u[hostStart] != '?' && u[hostStart] != '#';
        }
    }
    return false;
}

HttpClient::HttpClient(HttpOptions options) : options_(options) { initCurlOnce(); }

HttpClient::~HttpClient() {
    // Set before joining, or the joins would wait for transfers to finish or time out by
    // themselves.
    stopping_ = true;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads)
        if (t.joinable()) t.join();
}

void HttpClient::get(const std::string& url, Done done) {
    if (!fetchableUrl(url, options_.httpsOnly) || stopping_) {
        done(failed("address refused"));
        return;
    }
    try {
        auto job = [this, url, done] {
            FetchResult r;
            try {
                r = fetch(url);
            } catch (const std::bad_alloc&) {
                r = failed("out of memory");
            }
            try {
                done(std::move(r));
            } catch (const std::exception&) {
                // Nowhere left to report to: the game sees a fetch that never answers.
            }
        };
        std::lock_guard<std::mutex> lock(threadsMutex_);
        threads_.reserve(threads_.size() + 1);  // so that keeping the started thread cannot throw
        threads_.push_back(options_.startThread ? options_.startThread(job) : std::thread(job));
    } catch (const std::exception&) {
        // No thread (std::system_error) or no memory: like any other failed fetch.
        done(failed("could not start"));
    }
}

FetchResult HttpClient::fetch(const std::string& url) {
    CURL* curl = curl_easy_init();
    if (!curl) return failed("could not start");
    Transfer t;
    t.limit = options_.bodyLimit;
    t.stopping = &stopping_;
    const char* schemes = options_.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, schemes);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.bodyLimit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0, connectErrno = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &connectErrno);
    curl_easy_cleanup(curl);
    if (t.tooLong) return failed("over the size limit");
    if (t.outOfMemory) return failed("out of memory");
    if (rc != CURLE_OK) return failed(causeOf(rc, status, connectErrno));
    // Only a 2xx answer is the document; anything else (an error page, a redirect that leads
    // nowhere) is an input/output error.
    if (status < 200 || status >= 300) return failed("HTTP status " + std::to_string(status));
    FetchResult r;
    r.ok = true;
    r.body = std::move(t.body);
    return r;
}

}  // namespace platform::desktop
