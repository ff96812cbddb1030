// The fetch client against a real HTTPS server on 127.0.0.1: a certificate made for the test,
// trusted only where the test says so.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "Awaited.h"
#include "LoopbackServer.h"
#include "platform/desktop/Http.h"

using platform::HttpAnswer;
using platform::desktop::FetchResult;
using platform::desktop::HttpClient;
using platform::desktop::HttpOptions;

namespace {

// The Python handler below spells this path out again, so a change here must be made there too.
const char* const kFlag = "/gamemobile/_android/vexilo/get4.xml";

// Port 0 lets the system pick a free port. The script prints it only after the socket listens and
// is wrapped in TLS, so whoever reads the number can connect at once. A path /hops/2 redirects to
// /hops/1, then to /hops/0, which is served as the flag document: the number is the count of
// redirects. Each request has its own thread, so a stalled one holds up no other.
const char* const kServer = R"(
import http.server, ssl, sys, time
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # for chunked bodies
    def do_GET(self):
        if self.path.endswith("/stall"):
            time.sleep(30)
            return
        if self.path.startswith("/redirect?"):
            return self.redirect(self.path[len("/redirect?"):])
        if self.path.startswith("/hops/"):
            left = int(self.path[len("/hops/"):])
            if left > 0:
                return self.redirect("/hops/%d" % (left - 1))
            self.path = "/gamemobile/_android/vexilo/get4.xml"
        if self.path.startswith("/chunked/"):
            return self.chunked(int(self.path[len("/chunked/"):]))
        if self.path == "/gamemobile/_android/vexilo/get4.xml":
            code, body = 200, b"<a>1</a>"
        else:
            code, body = 404, b"<html><body><h1>Not Found</h1><hr></body></html>"
        self.send_response(code)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()
    def chunked(self, size):
        self.send_response(200)
        self.send_header("Transfer-Encoding", "chunked")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        while size > 0:
            n = min(size, 65536)
            self.wfile.write(b"%x\r\n" % n + b"x" * n + b"\r\n")
            size -= n
        self.wfile.write(b"0\r\n\r\n")
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";


// SetUp runs for each test, so each has its own folder, certificate, port and Python process.
// GoogleTest calls TearDown after a skip as well, so it must cope with a setup that stopped
// halfway.
class HttpsServer : public ::testing::Test {
protected:
    std::string dir, cert;
    // Stays at -1 until the fork. TearDown must not pass that value to kill, where -1 addresses
    // every process the user may signal.
    pid_t pid = -1;
    int port = 0;

    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array.
        char tmpl[] = "/tmp/blurt-https-XXXXXX";
        if (!mkdtemp(tmpl)) GTEST_SKIP() << "no temporary folder";
        dir = tmpl;
        cert = dir + "/cert.pem";
        std::string key = dir + "/key.pem";
        std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert +
                           " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl is not installed";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before the child reads it.
        std::ofstream(dir + "/server.py") << kServer;
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::string script = dir + "/server.py";
            execlp("python3", "python3", script.c_str(), cert.c_str(), key.c_str(), static_cast<char*>(nullptr));
            // Reached only when python3 cannot be run. _exit skips the exit handlers and buffered
            // output copied from the test process, and ends the child so that the parent's read
            // sees the end of the pipe.
            _exit(127);
        }
        // While the parent held this end open, the read below would never see the end of the pipe
        // if the child died without printing a port.
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        // Blocks until the script prints its port, so this is also the wait for the server to be
        // ready.
        if (!f || std::fscanf(f, "%d", &port) != 1) {
            if (f) fclose(f);
            GTEST_SKIP() << "python3 could not start the test server";
        }
        fclose(f);
    }
    void TearDown() override {
        if (pid > 0) {
            // The script serves forever, so it has to be killed; waitpid then collects it, leaving
            // no zombie behind.
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
    }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }
    // Both time limits lie below the five seconds that the error test allows for a case.
    HttpOptions trusting() const {
        HttpOptions o;
        o.caFile = cert;
        o.connectTimeoutMs = 3000;
        o.totalTimeoutMs = 4000;
        return o;
    }
};

TEST_F(HttpsServer, ServesTheFlagDocumentToAClientThatTrustsItsCertificate) {
    HttpClient http(trusting());
    Awaited w;
    http.get(url("/gamemobile/_android/vexilo/get4.xml"), w.done());
    HttpAnswer a = w.wait();
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.body, "<a>1</a>");
}

TEST_F(HttpsServer, ErrorsOfEveryKindAreInputOutputErrors) {
    struct Case {
        const char* what;
        HttpOptions options;
        std::string url;
        std::string failure;
    };
    HttpOptions untrusted = trusting();
    // Only the trusted certificate is taken away, so a failure of this case comes from trust and
    // not from another option.
    untrusted.caFile.clear();
    HttpOptions quick = trusting();
    // Far shorter than the 30 seconds the handler sleeps on /stall, so the client's own limit ends
    // the request.
    quick.totalTimeoutMs = 800;
    const Case cases[] = {
        {"a 404 page with a body", trusting(), url("/gamemobile/missing.xml"), "HTTP status 404"},
        {"a certificate the client does not trust", untrusted, url(kFlag), "TLS or certificate error"},
        {"a server that never answers", quick, url("/stall"), "time-out"},
        {"a refused connection", trusting(), "https://127.0.0.1:1" + std::string(kFlag), "connection refused"},
    };
    for (const Case& c : cases) {
        HttpClient http(c.options);
        Awaited w;
        auto start = std::chrono::steady_clock::now();
        http.get(c.url, w.done());
        FetchResult a = w.wait();
        EXPECT_FALSE(a.ok) << c.what;
        EXPECT_EQ(a.failure, c.failure) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
    }
}

TEST_F(HttpsServer, RedirectsStayOnHttpsAndBodiesWithinTheLimit) {
    LoopbackServer plain(LoopbackServer::ok("<a>1</a>"));
    const std::string file = dir + "/get4.xml";
    std::ofstream(file) << "<a>1</a>";
    // trusting() leaves bodyLimit at its default, so this is the limit the clients below work
    // with.
    const size_t limit = HttpOptions{}.bodyLimit;
    struct Case {
        const char* what;
        std::string url;
        std::string failure;  // empty: `body` arrives
        std::string body;
    };
    // /hops/5 and /hops/6 sit on both sides of the redirect limit, as the two chunked bodies do
    // for the size limit. Chunked bodies announce no length, so the excess shows only while the
    // data arrives. The localhost case reaches the same trusted server, but the certificate names
    // only 127.0.0.1.
    const Case cases[] = {
        {"an https redirect", url("/redirect?" + url(kFlag)), "", "<a>1</a>"},
        // Both would serve the document if the redirect were followed.
        {"a redirect to http", url("/redirect?" + plain.url()), "redirect refused", ""},
        {"a redirect to a file", url("/redirect?file://" + file), "redirect refused", ""},
        {"five redirects in a row", url("/hops/5"), "", "<a>1</a>"},
        {"six redirects in a row", url("/hops/6"), "too many redirects", ""},
        {"a chunked body of the limit", url("/chunked/" + std::to_string(limit)), "", std::string(limit, 'x')},
        {"a chunked body over the limit", url("/chunked/" + std::to_string(limit + 1)), "over the size limit", ""},
        {"a certificate made for another name", "https://localhost:" + std::to_string(port) + kFlag,
         "TLS or certificate error", ""},
    };
    for (const Case& c : cases) {
        HttpClient http(trusting());
        Awaited w;
        http.get(c.url, w.done());
        FetchResult a = w.wait();
        EXPECT_EQ(a.ok, c.failure.empty()) << c.what;
        EXPECT_EQ(a.failure, c.failure) << c.what;
        // Compared inside EXPECT_TRUE so that a mismatch prints a byte count and not a body as
        // long as the limit.
        EXPECT_TRUE(a.body == c.body) << c.what << ": " << a.body.size() << " bytes";
    }
}

}  // namespace
