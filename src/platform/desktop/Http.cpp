/*
 * Fetches documents with libcurl, one thread for each accepted get(). The worker runs fetch(),
 * which sets up the transfer, lets onBody() gather the bytes and onProgress() watch for shutdown,
 * and reduces the outcome to a body or a bare failure. The stopping_ flag ties the threads
 * together: the destructor sets it, running transfers abort, and only then are the threads joined.
 */
#include "platform/desktop/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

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
    const std::atomic<bool>* stopping = nullptr;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before appending, so body never outgrows the limit: with a limit of 100 and 95 bytes
    // held, a block of 10 is refused whole.
    if (t->body.size() + n > t->limit) {
        t->tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

// A non-zero return makes curl abort the transfer. Curl also calls this while no data moves, so a
// stalled fetch notices the shutdown too.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->stopping->load() ? 1 : 0;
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
        done(HttpAnswer{false, {}});
        return;
    }
    std::lock_guard<std::mutex> lock(threadsMutex_);
    // The worker keeps its own copy of url, as the caller's string may be gone by then. `this`
    // stays valid because the destructor joins the thread.
    threads_.emplace_back([this, url, done = std::move(done)] { done(fetch(url)); });
}

HttpAnswer HttpClient::fetch(const std::string& url) {
    CURL* curl = curl_easy_init();
    if (!curl) return {false, {}};
    Transfer t;
    t.limit = options_.bodyLimit;
    t.stopping = &stopping_;
    const char* schemes = options_.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, schemes);
    // Redirects obey the same scheme list, so an https-only client cannot be led to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.bodyLimit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Curl calls the progress function only when this is 0; without it, shutdown could not
    // interrupt a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    CURLcode rc = curl_easy_perform(curl);
    // Stays 0 when no response arrived, which the range test below counts as failure.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Only a 2xx answer is the document; anything else (an error page, a redirect that leads
    // nowhere) is an input/output error.
    if (rc != CURLE_OK || t.tooLong || status < 200 || status >= 300) return {false, {}};
    return {true, std::move(t.body)};
}

}  // namespace platform::desktop
