// The parts of HttpClient that are the same on the desktop and in a web browser.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/log.h"
#include "platform/log/printable.h"
#include "platform/net/http_client.h"
#include "platform/net/http_request_check.h"

namespace platform {

bool IsWebAddress(std::string_view url) {
    // The unsigned parameter matters: bytes from 0x80 up would be negative as signed chars and be
    // refused as control characters.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    std::string scheme(url.substr(0, url.find("://")));
    if (scheme.size() == url.size())
        return false;
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

std::string DescribeFailure(const HttpResponse& answer) {
    switch (answer.error) {
        case HttpError::Status:
            return "HTTP " + std::to_string(answer.status);
        case HttpError::Timeout:
            return "no answer in time";
        case HttpError::TooLarge:
            return "the answer is too large";
        case HttpError::InvalidUrl:
            return "the address is not a valid http or https address";
        // Network ends up here, but so would None, so the words make sense only for a failed
        // answer.
        default:
            return "network error";
    }
}

// Returns the refusal to hand to the callback, or nothing when the request may go ahead. It may
// change the timeout in place, so the caller must send this same object and not an earlier copy.
std::optional<HttpResponse> CheckRequest(HttpRequest& request) {
    if (!IsWebAddress(request.url))
        return HttpResponse{HttpError::InvalidUrl,
                            0,
                            {},
                            "'" + Printable(request.url) + "' is not an http or https address"};
    // Runs only for addresses that passed, so a refused request does not log this warning as well.
    if (request.timeout <= std::chrono::milliseconds::zero()) {
        LogWarning("[Net] The request for '" + Printable(request.url) +
                   "' had no time limit; it gets the default of " +
                   std::to_string(HttpRequest::DEFAULT_TIMEOUT.count()) + " ms.");
        request.timeout = HttpRequest::DEFAULT_TIMEOUT;
    }
    return std::nullopt;
}

void HttpClient::Get(HttpRequest request, Callback onDone) {
    Queue(std::move(request), false, std::move(onDone));
}

void HttpClient::Post(HttpRequest request, Callback onDone) {
    Queue(std::move(request), true, std::move(onDone));
}

}  // namespace platform
