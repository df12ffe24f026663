// For tests: an HTTP server on 127.0.0.1, at a port the system picks, one thread per connection.
// By default it answers every request with the status and body last given to Answer (200 "{}" at
// first); a test that needs particular pages gives a handler that writes each reply itself. It
// counts the requests it has read and keeps the body of each one that announced a Content-Length
// (a POST), whole, before the reply. Stopped when destroyed: every connection is closed, and a
// handler blocked in WaitForStop returns.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class TestHttpServer {
  public:
    // One accepted connection, as a handler sees it.
    class Connection {
      public:
        Connection(int socket, const TestHttpServer& server) : socket_(socket), server_(server) {}
        // Sends every byte; false once the peer has gone.
        bool Send(std::string_view bytes) const {
            while (!bytes.empty()) {
                const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (sent <= 0)
                    return false;
                bytes.remove_prefix(static_cast<size_t>(sent));
            }
            return true;
        }
        // Blocks until the server stops: an answer that never finishes.
        void WaitForStop() const { server_.Stopped(-1, 0); }

      private:
        int socket_;
        const TestHttpServer& server_;
    };
    // Called with the request's path ("/picture.png") on the connection's own thread.
    using Handler = std::function<void(std::string_view path, const Connection&)>;

    TestHttpServer() : TestHttpServer(nullptr) {}
    // Throws std::runtime_error when no port can be opened.
    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 16) != 0 || pipe(stop_) != 0)
            throw std::runtime_error("cannot start the loopback HTTP server");
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~TestHttpServer() {
        close(stop_[1]);  // wakes every thread that polls the stop pipe
        acceptor_.join();
        connections_.clear();  // joins them, before the sockets close
        close(listener_);
        close(stop_[0]);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    // What the default handler answers from now on.
    void Answer(int status, std::string body) {
        const std::lock_guard lock(mutex_);
        answerStatus_ = status;
        answerBody_ = std::move(body);
    }
    int Requests() const { return requests_; }
    // The bodies read so far, in the order their requests were read.
    std::vector<std::string> Bodies() const {
        const std::lock_guard lock(mutex_);
        return bodies_;
    }

    // A status line and headers closing the connection after the body; `headers` are whole
    // "Name: value\r\n" lines.
    static std::string Head(int status, std::string_view headers = {}) {
        return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Failed") +
               "\r\nConnection: close\r\n" + std::string(headers) + "\r\n";
    }
    // A complete reply with its Content-Length.
    static std::string Reply(int status, std::string_view body) {
        return Head(status, "Content-Length: " + std::to_string(body.size()) + "\r\n") +
               std::string(body);
    }

  private:
    bool Stopped(int socket, short events) const {
        pollfd watched[] = {{stop_[0], POLLIN, 0}, {socket, events, 0}};
        poll(watched, 2, -1);
        return watched[0].revents != 0;
    }

    void Accept() {
        while (!Stopped(listener_, POLLIN)) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection >= 0)
                connections_.emplace_back([this, connection] {
                    Serve(connection);
                    close(connection);
                });
        }
    }

    // Reads the rest of the body the head announces and keeps it; false when the peer went first.
    bool ReadBody(int socket, std::string& request) {
        const size_t headEnd = request.find("\r\n\r\n") + 4;
        std::string head = request.substr(0, headEnd);
        for (char& c : head)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t field = head.find("\r\ncontent-length:");
        if (field == std::string::npos)
            return true;
        const size_t length = std::stoul(head.substr(field + 17));
        char buffer[4096];
        while (request.size() - headEnd < length) {
            if (Stopped(socket, POLLIN))
                return false;
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            request.append(buffer, static_cast<size_t>(got));
        }
        const std::lock_guard lock(mutex_);
        bodies_.push_back(request.substr(headEnd, length));
        return true;
    }

    void Serve(int socket) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (Stopped(socket, POLLIN))
                return;
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, static_cast<size_t>(got));
        }
        if (!ReadBody(socket, request))
            return;
        ++requests_;
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const Connection connection(socket, *this);
        if (handler_) {
            handler_(path, connection);
            return;
        }
        std::string reply;
        {
            const std::lock_guard lock(mutex_);
            reply = Reply(answerStatus_, answerBody_);
        }
        connection.Send(reply);
    }

    Handler handler_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::thread acceptor_;
    std::vector<std::jthread> connections_;
    mutable std::mutex mutex_;
    int answerStatus_ = 200;
    std::string answerBody_ = "{}";
    std::vector<std::string> bodies_;
    std::atomic<int> requests_ = 0;
};

}  // namespace platform
