/*
 * Answers HTTP requests from a table of ready-made responses, on one background thread that takes
 * connections in turn. A test fills the table through a serve method and gets back the address to
 * request. The thread looks a path up once its request has arrived, so a mutex guards the table.
 * Connections stay open until the server is destroyed, which is what lets an incomplete response
 * stall its client.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// A web server on this machine, for as long as it lives. An unknown path answers 404.
class LoopbackServer {
public:
    LoopbackServer() {
        // No port is named, so the kernel picks a free one in `bind`, and `getsockname` then
        // writes it into `place`.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        socklen_t size = sizeof place;
        if (bind(listener_, generic, size) != 0 || listen(listener_, 16) != 0 ||
            getsockname(listener_, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on the loopback interface");
        }
        port_ = ntohs(place.sin_port);
        // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        thread_ = std::thread([this] { run(); });
    }

    ~LoopbackServer() {
        // This makes the blocked `accept` fail, which ends `run`. The thread appends to
        // `connections_` without a lock, so the list may be read only after the join.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
        for (const int connection : connections_) close(connection);
    }

    std::string address(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", port_, path);
    }

    /// Both give the address of `path`, which starts with "/".
    std::string serve(const std::string& path, std::string_view body, int status = 200) {
        return serveRaw(path, response(status, body));
    }
    /// Sends exactly `bytes` and then stays on the line, so a response that is cut short stalls.
    std::string serveRaw(const std::string& path, std::string bytes) {
        const std::scoped_lock lock(mutex_);
        responses_[path] = {std::move(bytes)};
        return address(path);
    }
    /// Promises all of `body`, and hangs up before its last byte.
    std::string serveCutShort(const std::string& path, std::string_view body) {
        std::string bytes = response(200, body);
        // Content-Length still counts the lost byte: for "abc" it says 3, and "ab" is sent.
        bytes.pop_back();
        const std::scoped_lock lock(mutex_);
        responses_[path] = {std::move(bytes), true};
        return address(path);
    }

private:
    struct Reply {
        std::string bytes;
        bool hangsUp = false;
    };

    static std::string response(int status, std::string_view body) {
        return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                           status, body.size(), body);
    }

    static std::string requestedPath(int connection) {
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
            if (read(connection, &byte, 1) != 1) return {};
        }
        // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes two characters from 4:
        // "/a".
        const std::size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    void run() {
        for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            connections_.push_back(connection);
            const std::string path = requestedPath(connection);
            const std::scoped_lock lock(mutex_);
            const Reply reply =
                responses_.contains(path) ? responses_[path] : Reply{response(404, "Not found")};
            // Without MSG_NOSIGNAL, a client that has already gone could end the whole test with
            // SIGPIPE.
            send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
            if (reply.hangsUp) shutdown(connection, SHUT_WR);
        }
    }

    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Reply> responses_;
    std::vector<int> connections_;
    std::thread thread_;
};
