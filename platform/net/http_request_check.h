// What both HttpClient sides (libcurl and the browser's fetch) do with a request before it goes
// out: refuse an address that is not fetched, give a request without a time limit the default.
#pragma once

#include <optional>

#include "platform/net/http_client.h"

namespace platform {

// The refusal to hand back for a request that must not go out, or nothing (then the request,
// its time limit mended, may be started).
std::optional<HttpResponse> CheckRequest(HttpRequest& request);

}  // namespace platform
