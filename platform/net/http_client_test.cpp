#include "platform/net/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/log/log_capture.h"
#include "platform/storage/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr size_t MIB = 1024 * 1024;

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string Header(int status, const char* reason, std::string_view extra = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n" +
           std::string(extra) + "\r\n";
}

// A small HTTP server on 127.0.0.1 at a port the system picks, one thread per connection.
// Its pages: the bytes of a file, a redirect to it, a 404, one that stalls until the server
// stops, and 2 MiB bodies with and without a Content-Length.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::filesystem::path file) : file_(std::move(file)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 16) != 0 || pipe(stop_) != 0)
            throw std::runtime_error("cannot start the loopback server");
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }

    ~LoopbackServer() {
        close(stop_[1]);  // wakes every thread that polls the stop pipe
        acceptor_.join();
        connections_.clear();
        close(listener_);
        close(stop_[0]);
    }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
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

    void Serve(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && !Stopped(connection, POLLIN)) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, static_cast<size_t>(got));
        }
        std::istringstream line(request);
        std::string method, path;
        line >> method >> path;
        if (path == "/picture.png") {
            std::ifstream in(file_, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            const std::string body = bytes.str();
            SendAll(connection,
                    Header(200, "OK", "Content-Length: " + std::to_string(body.size()) + "\r\n") +
                        body);
        } else if (path == "/moved") {
            SendAll(connection, Header(302, "Found", "Location: /picture.png\r\n"));
        } else if (path == "/to-a-file") {
            SendAll(connection, Header(302, "Found", "Location: file:///etc/passwd\r\n"));
        } else if (path == "/stall") {
            SendAll(connection, Header(200, "OK", "Content-Length: 100\r\n") + "only a start");
            Stopped(-1, 0);
        } else if (path == "/big" || path == "/big-unannounced") {
            const std::string length = "Content-Length: " + std::to_string(2 * MIB) + "\r\n";
            if (!SendAll(connection, Header(200, "OK", path == "/big" ? length : "")))
                return;
            const std::string chunk(64 * 1024, 'b');
            for (int i = 0; i < 32 && SendAll(connection, chunk); ++i) {
            }
        } else {
            SendAll(connection, Header(404, "Not Found", "Content-Length: 9\r\n") + "not here.");
        }
    }

    std::filesystem::path file_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::thread acceptor_;
    std::vector<std::jthread> connections_;  // joined by the destructor, before the sockets close
};

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);  // a proxy set for the machine must not take these
        for (int i = 0; i < 70000; ++i)
            picture_ += static_cast<char>(i * 7 % 256);  // every byte value, NUL included
        std::ofstream(folder_ / "picture.png", std::ios::binary) << picture_;
        server_ = std::make_unique<LoopbackServer>(folder_ / "picture.png");
    }

    // Polls the way the frame loop does until nothing is pending; fails rather than hang.
    void PollUntilIdle(HttpClient& client) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (client.Pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(client.Pending(), 0u) << "requests still unanswered";
    }

    TempFolder temp_;
    const std::filesystem::path folder_ = temp_.Path();
    std::string picture_;
    std::unique_ptr<LoopbackServer> server_;
};

struct GetCase {
    const char* name;
    const char* path;
    std::chrono::milliseconds timeout;
    size_t maxBytes;
    HttpError error;
    long status;
    size_t bodyBytes;  // of the answer handed back
};

const GetCase GET_CASES[] = {
    {"LoopbackFile", "/picture.png", 10s, MIB, HttpError::None, 200, 70000},
    {"RedirectIsFollowed", "/moved", 10s, MIB, HttpError::None, 200, 70000},
    {"BodyExactlyAtTheLimit", "/picture.png", 10s, 70000, HttpError::None, 200, 70000},
    {"Missing", "/missing", 10s, MIB, HttpError::Status, 404, 0},
    {"Stalled", "/stall", 1s, MIB, HttpError::Timeout, 200, 0},
    {"OverSizeAnnounced", "/big", 10s, MIB, HttpError::TooLarge, 200, 0},
    {"OverSizeUnannounced", "/big-unannounced", 10s, MIB, HttpError::TooLarge, 200, 0},
    {"BigWithinLimit", "/big", 10s, 4 * MIB, HttpError::None, 200, 2 * MIB},
    {"RedirectToAFileIsRefused", "/to-a-file", 10s, MIB, HttpError::InvalidUrl, 302, 0},
};

// All at once, as the game's start-up does with its pictures.
TEST_F(HttpClientTest, EachAnswerIsHandedBackOnTheMainThread) {
    HttpClient client;
    std::map<std::string, HttpResponse> answers;
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const GetCase& c : GET_CASES)
        client.Get({server_->Url(c.path), c.timeout, c.maxBytes}, [&, c](HttpResponse response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << c.name;
            answers[c.name] = std::move(response);
        });
    PollUntilIdle(client);

    for (const GetCase& c : GET_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(answers.contains(c.name));
        const HttpResponse& answer = answers[c.name];
        EXPECT_EQ(answer.error, c.error) << answer.message;
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body.size(), c.bodyBytes);
        EXPECT_EQ(answer.Ok(), answer.message.empty());
        if (!answer.Ok()) {
            EXPECT_NE(answer.message.find(server_->Url(c.path)), std::string::npos)
                << answer.message;
        }
    }
    EXPECT_EQ(answers["LoopbackFile"].body, picture_);
}

TEST_F(HttpClientTest, AddressesThatAreNotWebAddressesAreRefusedAtTheNextPoll) {
    HttpClient client;
    std::vector<HttpResponse> answers;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "no address at all",
                            "http://127.0.0.1/\nHost: evil"})
        client.Get({url}, [&](HttpResponse response) { answers.push_back(std::move(response)); });
    EXPECT_TRUE(answers.empty());  // never from inside Get
    client.Poll();
    ASSERT_EQ(answers.size(), 5u);
    for (const HttpResponse& answer : answers)
        EXPECT_EQ(answer.error, HttpError::InvalidUrl) << answer.message;
    EXPECT_EQ(answers[0].message, "'file:///etc/passwd' is not an http or https address");
    EXPECT_EQ(answers[4].message,
              "'http://127.0.0.1/\\x0aHost: evil' is not an http or https address");
}

TEST_F(HttpClientTest, ARequestWithoutATimeLimitGetsTheDefaultAndAWarning) {
    const LogCapture capture;
    HttpClient client;
    HttpResponse answer;
    const std::string url = server_->Url("/picture.png");
    client.Get({url, std::chrono::milliseconds(0)},
               [&](HttpResponse response) { answer = std::move(response); });
    PollUntilIdle(client);
    EXPECT_TRUE(answer.Ok()) << answer.message;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'" + url + "' had no time limit"));
}

TEST_F(HttpClientTest, AClosedPortIsANetworkError) {
    const std::string closedUrl = server_->Url("/picture.png");
    server_.reset();  // nothing listens on that port any more
    HttpClient client;
    HttpResponse answer;
    client.Get({closedUrl}, [&](HttpResponse response) { answer = std::move(response); });
    PollUntilIdle(client);
    EXPECT_EQ(answer.error, HttpError::Network);
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.message.find(closedUrl), std::string::npos) << answer.message;
}

TEST_F(HttpClientTest, AStalledServerHoldsUpNoOtherRequestAndIsAbandonedWithTheClient) {
    std::vector<std::string> order;
    {
        HttpClient client;
        client.Get({server_->Url("/stall"), 60s}, [&](HttpResponse) { order.push_back("stall"); });
        client.Get({server_->Url("/picture.png")},
                   [&](HttpResponse) { order.push_back("picture"); });
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (order.empty() && std::chrono::steady_clock::now() < giveUp) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(client.Pending(), 1u);
    }
    EXPECT_EQ(order, std::vector<std::string>{"picture"});
}

TEST_F(HttpClientTest, ACallbackMayStartTheNextRequest) {
    HttpClient client;
    std::vector<long> statuses;
    client.Get({server_->Url("/missing")}, [&](HttpResponse first) {
        statuses.push_back(first.status);
        client.Get({server_->Url("/picture.png")},
                   [&](HttpResponse second) { statuses.push_back(second.status); });
    });
    PollUntilIdle(client);
    EXPECT_EQ(statuses, (std::vector<long>{404, 200}));
}

}  // namespace
}  // namespace platform
