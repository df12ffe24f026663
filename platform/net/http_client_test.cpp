/*
 * Tries HttpClient against a local HTTP server whose pages redirect, stall, go missing or exceed
 * the size limit. The fixture writes a picture file, starts the server on it and offers
 * PollUntilIdle, which plays the part of the frame loop. Most tests queue requests, poll until
 * nothing is pending and then compare the collected answers. Callbacks store into locals of the
 * test, which works without locks because they run inside Poll on the test's own thread. One test
 * runs in a child process, since whether libcurl is loaded is a property of the whole process.
 */
#include "platform/net/http_client.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "platform/net/test_http_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr size_t MIB = 1024 * 1024;

// The pages the client is tried on: the bytes of a file, a redirect to it, a 404, one that stalls
// until the server stops, and 2 MiB bodies with and without a Content-Length.
void ServePage(const std::filesystem::path& file, std::string_view path,
               const TestHttpServer::Connection& connection) {
    if (path == "/picture.png") {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        connection.Send(TestHttpServer::Reply(200, bytes.str()));
    } else if (path == "/moved") {
        connection.Send(TestHttpServer::Head(302, "Location: /picture.png\r\n"));
    } else if (path == "/to-a-file") {
        connection.Send(TestHttpServer::Head(302, "Location: file:///etc/passwd\r\n"));
    } else if (path == "/stall") {
        // Announces 100 bytes but sends fewer, so the client has a status and part of a body, and
        // only its time limit can end the wait.
        connection.Send(TestHttpServer::Head(200, "Content-Length: 100\r\n") + "only a start");
        connection.WaitForStop();
    } else if (path == "/big" || path == "/big-unannounced") {
        const std::string length = "Content-Length: " + std::to_string(2 * MIB) + "\r\n";
        // The unannounced variant leaves the length out, so the client can learn the size only by
        // counting what arrives.
        if (!connection.Send(TestHttpServer::Head(200, path == "/big" ? length : "")))
            return;
        const std::string chunk(64 * 1024, 'b');
        // 32 chunks of 64 KiB make the 2 MiB. The loop ends early once Send returns false, as can
        // happen when the client has given up on the body.
        for (int i = 0; i < 32 && connection.Send(chunk); ++i) {
        }
    } else {
        connection.Send(TestHttpServer::Reply(404, "not here."));
    }
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);  // a proxy set for the machine must not take these
        // 7 is odd, so i * 7 modulo 256 goes through all 256 values before it repeats: 0, 7, 14
        // and so on. At 70000 bytes the body also reaches the client in more than one piece.
        for (int i = 0; i < 70000; ++i)
            picture_ += static_cast<char>(i * 7 % 256);  // every byte value, NUL included
        // The stream is a temporary, so the file is flushed and closed before the server starts.
        std::ofstream(folder_ / "picture.png", std::ios::binary) << picture_;
        // The handler holds its own copy of the path and so does not depend on the fixture's
        // members.
        server_ = std::make_unique<TestHttpServer>(
            [file = folder_ / "picture.png"](std::string_view path, const auto& connection) {
                ServePage(file, path, connection);
            });
    }

    // Polls the way the frame loop does until nothing is pending; fails rather than hang.
    void PollUntilIdle(HttpClient& client) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (client.Pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal failure leaves only this helper; the calling test carries on and has to cope
        // with answers that never came.
        ASSERT_EQ(client.Pending(), 0u) << "requests still unanswered";
    }

    // Order matters: `folder_` is read from `temp_`, and `server_`, declared last, is destroyed
    // first, while the folder it serves from is still there.
    TestFolder temp_;
    const std::filesystem::path folder_ = temp_.Path();
    std::string picture_;
    std::unique_ptr<TestHttpServer> server_;
};

// One request and what must come back. `status` is the last one the server sent, even for a
// failure, and `bodyBytes` is 0 for each failure because a partial body is not handed over.
struct GetCase {
    const char* name;
    const char* path;
    std::chrono::milliseconds timeout;
    size_t maxBytes;
    HttpError error;
    long status;
    size_t bodyBytes;  // of the answer handed back
};

// The limits are tried from both sides: 70000 bytes against a limit of 70000 pass, while 2 MiB
// against 1 MiB fail, announced or not. The refused redirect keeps its 302, since that answer did
// arrive before the file address was turned down.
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
    // The callback takes its own copy of the case and refers to `answers`, which outlives the
    // polling.
    for (const GetCase& c : GET_CASES)
        client.Get({server_->Url(c.path), c.timeout, c.maxBytes}, [&, c](HttpResponse response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << c.name;
            answers[c.name] = std::move(response);
        });
    PollUntilIdle(client);

    for (const GetCase& c : GET_CASES) {
        SCOPED_TRACE(c.name);
        // Needed before the lookup below: operator[] would insert a default response, whose error
        // is None and which looks like a success.
        ASSERT_TRUE(answers.contains(c.name));
        const HttpResponse& answer = answers[c.name];
        EXPECT_EQ(answer.error, c.error) << answer.message;
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body.size(), c.bodyBytes);
        // A message has to be present exactly when the request failed.
        EXPECT_EQ(answer.Ok(), answer.message.empty());
        if (!answer.Ok()) {
            EXPECT_NE(answer.message.find(server_->Url(c.path)), std::string::npos)
                << answer.message;
        }
    }
    // Compares the contents too, as the size alone would not show bytes changed or cut at a NUL.
    EXPECT_EQ(answers["LoopbackFile"].body, picture_);
}

// The words the analytics and remote config warnings give for a failed answer.
TEST(HttpResponse, AFailureIsDescribedByItsKind) {
    const std::pair<HttpResponse, const char*> cases[] = {
        {{HttpError::Status, 503, {}, "x"}, "HTTP 503"},
        {{HttpError::Timeout, 0, {}, "x"}, "no answer in time"},
        {{HttpError::TooLarge, 200, {}, "x"}, "the answer is too large"},
        {{HttpError::InvalidUrl, 0, {}, "x"}, "the address is not a valid http or https address"},
        {{HttpError::Network, 0, {}, "x"}, "network error"},
    };
    for (const auto& [answer, words] : cases)
        EXPECT_EQ(DescribeFailure(answer), words);
}

TEST_F(HttpClientTest, AddressesThatAreNotWebAddressesAreRefusedAtTheNextPoll) {
    HttpClient client;
    std::vector<HttpResponse> answers;
    // The first two fail on their scheme, the empty one for lack of "://", and the last two on a
    // space and a newline.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "no address at all",
                            "http://127.0.0.1/\nHost: evil"})
        client.Get({url}, [&](HttpResponse response) { answers.push_back(std::move(response)); });
    EXPECT_TRUE(answers.empty());  // never from inside Get
    // One Poll is enough: refusals are put into the finished list inside Get, without a worker
    // thread.
    client.Poll();
    ASSERT_EQ(answers.size(), 5u);
    for (const HttpResponse& answer : answers)
        EXPECT_EQ(answer.error, HttpError::InvalidUrl) << answer.message;
    EXPECT_EQ(answers[0].message, "'file:///etc/passwd' is not an http or https address");
    // The newline is shown as \x0a, so the address cannot start a new line in a log.
    EXPECT_EQ(answers[4].message,
              "'http://127.0.0.1/\\x0aHost: evil' is not an http or https address");
}

TEST_F(HttpClientTest, ARequestWithoutATimeLimitGetsTheDefaultAndAWarning) {
    const LogCapture capture;
    HttpClient client;
    HttpResponse answer;
    const std::string url = server_->Url("/picture.png");
    // Only the time limit is given; the size limit keeps its default, which the 70000-byte picture
    // fits well within.
    client.Get({url, std::chrono::milliseconds(0)},
               [&](HttpResponse response) { answer = std::move(response); });
    PollUntilIdle(client);
    EXPECT_TRUE(answer.Ok()) << answer.message;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'" + url + "' had no time limit"));
}

TEST_F(HttpClientTest, AClosedPortIsANetworkError) {
    // Taken before the reset, because the server is needed to build its address.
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

// In a process of its own: clients that send nothing (the game makes three at start) leave libcurl
// unloaded; a refused address does not need it either; the first request sent opens it.
TEST_F(HttpClientTest, LibcurlIsOpenedOnlyByTheFirstRequestSent) {
    // This style runs the test binary again for the child instead of only forking, so libcurl
    // opened by earlier tests is not inherited. The child goes through SetUp too and has a server
    // of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string url = server_->Url("/picture.png");
    // The block runs in the child, and its exit code carries the result: 0 only if libcurl was
    // absent after the refused request, present after the sent one, and the picture arrived.
    EXPECT_EXIT(
        {
            const auto loaded = [] {
                // RTLD_NOLOAD opens nothing: it gives a handle only if the library is already
                // loaded. That handle adds a reference, which dlclose gives back.
                void* handle = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
                if (handle)
                    dlclose(handle);
                return handle != nullptr;
            };
            HttpClient idle;
            HttpClient client;
            client.Get({"file:///etc/passwd"}, [](HttpResponse) {});
            PollUntilIdle(client);
            const bool before = loaded();
            HttpResponse answer;
            client.Get({url}, [&](HttpResponse response) { answer = std::move(response); });
            PollUntilIdle(client);
            std::exit(!before && loaded() && answer.Ok() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HttpClientTest, AStalledServerHoldsUpNoOtherRequestAndIsAbandonedWithTheClient) {
    // Declared outside the client's block so that it outlives the client and would show a callback
    // run during destruction.
    std::vector<std::string> order;
    {
        HttpClient client;
        // The 60 s limit is longer than the 30 s loop below, so this request cannot finish by
        // timing out and must still be pending at the end.
        client.Get({server_->Url("/stall"), 60s}, [&](HttpResponse) { order.push_back("stall"); });
        client.Get({server_->Url("/picture.png")},
                   [&](HttpResponse) { order.push_back("picture"); });
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        // Waits for the first answer only; PollUntilIdle would also wait for the stalled request
        // and fail.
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
    // The inner Get raises the pending count before Poll returns, from 1 to 0 and back to 1, so
    // PollUntilIdle goes on until the second answer has come.
    client.Get({server_->Url("/missing")}, [&](HttpResponse first) {
        statuses.push_back(first.status);
        client.Get({server_->Url("/picture.png")},
                   [&](HttpResponse second) { statuses.push_back(second.status); });
    });
    PollUntilIdle(client);
    EXPECT_EQ(statuses, (std::vector<long>{404, 200}));
}

// The body, NUL bytes and all, reaches the server whole; a refusal is a failure like a GET's.
TEST_F(HttpClientTest, APostSendsItsBodyAndTheServersStatusDecides) {
    TestHttpServer collector;
    HttpClient client;
    // The NUL is added as a char because inside the literal it would end the string. It comes
    // after 20 bytes, so a client that measured the body with strlen would send just those 20.
    const std::string batch =
        std::string("{\"name\":\"AppStart\"}\n") + '\0' + "\n" + std::string(200 * 1024, 'x');
    std::vector<HttpResponse> answers;
    auto keep = [&](HttpResponse response) { answers.push_back(std::move(response)); };
    client.Post({.url = collector.Url("/events"), .postBody = batch}, keep);
    PollUntilIdle(client);
    // Changed only once the first post is answered, so it is certain which request gets the 500.
    collector.Answer(500, "down");
    client.Post({.url = collector.Url("/events"), .postBody = "second"}, keep);
    PollUntilIdle(client);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].Ok()) << answers[0].message;
    EXPECT_EQ(answers[1].error, HttpError::Status);
    EXPECT_EQ(answers[1].status, 500);
    // The refused body is listed too: the server received it whole and only its status made the
    // request fail.
    EXPECT_EQ(collector.Bodies(), (std::vector<std::string>{batch, "second"}));
}

}  // namespace
}  // namespace platform
