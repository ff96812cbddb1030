/*
 * Plays the web server for code that fetches documents. The static helpers build raw responses,
 * one of which goes to the constructor; it opens the socket and starts a thread that takes
 * connections one at a time, reads the request's head and then sends the response or stays silent.
 * The destructor ends that thread through a shared flag.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

// A plain-HTTP server on 127.0.0.1 for the fetch tests: it answers every connection with the
// same bytes (or holds it open without answering) until it is destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string response, bool stall = false)
        : response_(std::move(response)), stall_(stall) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero here, so the system picks a free one and getsockname reads it back;
        // servers can then run side by side.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, because serve() uses the listening socket at once.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The thread is joined before the socket is closed, so it never polls a closed descriptor.
        // When idle it notices the flag within about 20 ms.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& path = "/doc.xml") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    static std::string ok(const std::string& body, int status = 200) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // The body in chunks of at most `chunk` bytes, so no length is known before the end.
    static std::string chunked(const std::string& body, size_t chunk = 1 << 16) {
        std::string r = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        char size[32];
        // Five bytes in chunks of 2 go out as sizes 2, 2 and 1, written in hex, and a zero chunk
        // ends the body; an empty body is that last chunk alone. `chunk` must be above zero, or
        // `at` would not advance.
        for (size_t at = 0; at < body.size(); at += chunk) {
            size_t n = std::min(chunk, body.size() - at);
            std::snprintf(size, sizeof size, "%zx\r\n", n);
            r += size + body.substr(at, n) + "\r\n";
        }
        return r + "0\r\n\r\n";
    }
    static std::string redirect(const std::string& location) {
        return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The short wait brings the loop back to the stop flag; a bare accept could block for
            // good.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[4096];
            // The head may arrive in pieces, so reading goes on to the blank line. After a second
            // of silence, or when the client closes, the server goes on without it.
            while (req.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 1000) <= 0) break;
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            if (stall_) {
                // Holds the connection until the client hangs up or the server is destroyed; bytes
                // that still arrive are dropped.
                while (!stop_) {
                    pollfd q{c, POLLIN, 0};
                    if (::poll(&q, 1, 20) > 0 && ::recv(c, buf, sizeof buf, 0) <= 0) break;
                }
            } else {
                size_t sent = 0;
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
                // that has gone into an error return, where SIGPIPE would end the whole test
                // process.
                while (sent < response_.size()) {
                    ssize_t n = ::send(c, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<size_t>(n);
                }
            }
            ::close(c);
        }
    }
    std::string response_;
    bool stall_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
