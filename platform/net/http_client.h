// HTTP GET for pictures and remote configuration, and POST for analytics batches, run off the main
// thread.
//
// Get() (and Post()) queues a request and returns at once; one worker thread runs every transfer
// side by side (a slow server holds up no other request). Finished requests wait until the frame
// loop calls Poll(), which runs their callbacks on the main thread, so a callback may touch any
// model. Each request has a time limit and a size limit; a 404 or any other non-2xx answer is a
// failure, never a success with an error page for a body. Only http and https addresses are
// fetched, also across redirects. Destroying the client abandons unfinished requests: their
// callbacks never run.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct HttpRequest {
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT = std::chrono::seconds(20);

    std::string url;
    // For the whole transfer; zero or less would mean none, so it is taken as the default.
    std::chrono::milliseconds timeout = DEFAULT_TIMEOUT;
    size_t maxBytes = 16 * 1024 * 1024;  // of the body
    // Sent as the body of a POST, with this content type; a GET has none.
    std::string postBody{};
    std::string contentType = "application/json";
};

enum class HttpError { None, InvalidUrl, Network, Timeout, TooLarge, Status };

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;      // the server's status code; 0 when it never answered
    std::string body;     // empty unless the request succeeded
    std::string message;  // what went wrong, naming the address; empty on success

    bool Ok() const { return error == HttpError::None; }
};

// An http or https address without spaces or control characters: the only kind fetched.
bool IsWebAddress(std::string_view url);

// A failed answer in a few words for a log line ("HTTP 404", "no answer in time", ...).
std::string DescribeFailure(const HttpResponse& answer);

class HttpClient {
  public:
    using Callback = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. `onDone` runs exactly once, from a later Poll().
    void Get(HttpRequest request, Callback onDone);
    // The same, as a POST of request.postBody.
    void Post(HttpRequest request, Callback onDone);

    // Main thread, once a frame: runs the callbacks of the requests finished since the last call.
    void Poll();

    // Requests whose callback has not run yet.
    size_t Pending() const { return pending_; }

  private:
    struct Worker;
    void Queue(HttpRequest request, bool post, Callback onDone);

    std::unique_ptr<Worker> worker_;
    size_t pending_ = 0;
};

}  // namespace platform
