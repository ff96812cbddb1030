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
#include "platform/desktop/Http.h"

using platform::HttpAnswer;
using platform::desktop::HttpClient;
using platform::desktop::HttpOptions;

namespace {

// The port is 0, so the system picks a free one, and the script prints it as its only output for
// SetUp to read. The flush matters: stdout is a pipe here, and a buffered number would leave SetUp
// waiting. A path ending in /stall sleeps 30 seconds, far longer than the client timeouts below.
const char* const kServer = R"(
import http.server, ssl, sys, time
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.endswith("/stall"):
            time.sleep(30)
            return
        if self.path == "/gamemobile/_android/vexilo/get4.xml":
            code, body = 200, b"<a>1</a>"
        else:
            code, body = 404, b"<html><body><h1>Not Found</h1><hr></body></html>"
        self.send_response(code)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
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


// Each test gets its own folder, certificate and server process. A missing tool skips the test
// instead of failing it. GoogleTest still calls TearDown after a skip in SetUp, so TearDown has to
// cope with a half-finished setup.
class HttpsServer : public ::testing::Test {
protected:
    std::string dir, cert;
    // Stays -1 until fork succeeds. TearDown checks for that, because kill with -1 would signal
    // every process the user may signal.
    pid_t pid = -1;
    int port = 0;

    void SetUp() override {
        char tmpl[] = "/tmp/blurt-https-XXXXXX";
        if (!mkdtemp(tmpl)) GTEST_SKIP() << "no temporary folder";
        dir = tmpl;
        cert = dir + "/cert.pem";
        std::string key = dir + "/key.pem";
        std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert +
                           " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl is not installed";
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
            // Reached only when execlp fails. _exit leaves without running the parent's exit
            // handlers or going on with the tests in the child.
            _exit(127);
        }
        // The parent must drop its copy of the write end, or fscanf would never see end of file
        // when the child dies without printing a port.
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        if (!f || std::fscanf(f, "%d", &port) != 1) {
            if (f) fclose(f);
            GTEST_SKIP() << "python3 could not start the test server";
        }
        fclose(f);
    }
    void TearDown() override {
        if (pid > 0) {
            // SIGKILL ends the server even while a handler sleeps, and waitpid then collects the
            // process so no zombie is left.
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
    }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }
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
    };
    HttpOptions untrusted = trusting();
    untrusted.caFile.clear();
    HttpOptions quick = trusting();
    // 800 ms runs out long before the 30 second stall does.
    quick.totalTimeoutMs = 800;
    const Case cases[] = {
        {"a 404 page with a body", trusting(), url("/gamemobile/missing.xml")},
        {"a certificate the client does not trust", untrusted, url("/gamemobile/_android/vexilo/get4.xml")},
        {"a server that never answers", quick, url("/stall")},
        {"a refused connection", trusting(), "https://127.0.0.1:1/gamemobile/_android/vexilo/get4.xml"},
    };
    for (const Case& c : cases) {
        HttpClient http(c.options);
        Awaited w;
        auto start = std::chrono::steady_clock::now();
        http.get(c.url, w.done());
        EXPECT_FALSE(w.wait().ok) << c.what;
        // The longest total timeout among the cases is 4 seconds, so 5 leaves one second of slack
        // and still catches a request that ignores its limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
    }
}

}  // namespace
