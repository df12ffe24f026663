// For tests: an HTTP server on 127.0.0.1, at a port the system picks, that answers every request
// with the status and body last set, and counts the requests. Stopped when destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace VarnFramework {

// One background thread runs Serve and handles one connection at a time, while the test's thread
// calls Answer and Requests. The mutex guards the status and body, and the counter is atomic. The
// sockets, the pipe and the port are set before the thread starts.
class LoopbackServer {
  public:
    LoopbackServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener, 8) != 0 || pipe(stop) != 0)
            throw std::runtime_error("cannot start the loopback server");
        // The address was bound with port 0, so the chosen port has to be read back.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Closing the write end wakes the poll in Serve with a hang-up. The join must precede the
        // other closes, so the thread never polls a closed descriptor.
        close(stop[1]);
        thread.join();
        close(listener);
        close(stop[0]);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/config"; }
    void Answer(int status, std::string body) {
        const std::lock_guard lock(mutex);
        answerStatus = status;
        answerBody = std::move(body);
    }
    int Requests() const { return requests; }

  private:
    void Serve() {
        for (;;) {
            pollfd watched[] = {{stop[0], POLLIN, 0}, {listener, POLLIN, 0}};
            poll(watched, 2, -1);
            // Any event counts, since a closed pipe reports POLLHUP rather than POLLIN.
            if (watched[0].revents != 0)
                return;
            const int connection = accept(listener, nullptr, nullptr);
            if (connection >= 0)
                Reply(connection);
        }
    }

    void Reply(int connection) {
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the headers; a request body is not waited for.
        // Searching the whole text finds an end mark split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<size_t>(got));
        }
        // Counted before the reply goes out, so a client that has its answer is already included.
        ++requests;
        std::string reply;
        {
            const std::lock_guard lock(mutex);
            reply = "HTTP/1.1 " + std::to_string(answerStatus) + " X\r\nConnection: close\r\n" +
                    "Content-Length: " + std::to_string(answerBody.size()) + "\r\n\r\n" +
                    answerBody;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int listener = -1;
    int stop[2] = {-1, -1};
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    int answerStatus = 200;
    std::string answerBody = "{}";
    std::atomic<int> requests = 0;
};

}  // namespace VarnFramework
