// The web build's HttpClient: the browser's own fetch (Emscripten's fetch API) instead of libcurl
// on a thread. The browser runs the transfers beside the frame loop and follows redirects itself;
// its answers arrive between frames and wait, as on the desktop, for the next Poll().
// The size limit is checked on the whole body once it has arrived.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <chrono>
#include <cstring>
#include <list>
#include <utility>
#include <vector>

#include "platform/log/printable.h"
#include "platform/net/http_client.h"
#include "platform/net/http_request_check.h"

namespace platform {
namespace {

struct Finished {
    HttpClient::Callback callback;
    HttpResponse response;
};

}  // namespace

struct HttpClient::Worker {
    // One request the browser is running. It outlives a destroyed client until the browser's last
    // word on it (closing a running fetch calls its error handler at once).
    struct Transfer {
        Worker* worker;  // null once the client is gone
        HttpRequest request;
        Callback callback;
        double started;  // ms, emscripten_get_now()
        emscripten_fetch_t* fetch = nullptr;
        const char* headers[3] = {"Content-Type", nullptr, nullptr};  // a POST's, until done
    };

    ~Worker() {
        std::vector<Transfer*> running(active.begin(), active.end());
        active.clear();
        for (Transfer* transfer : running) {
            transfer->worker = nullptr;
            emscripten_fetch_close(transfer->fetch);  // runs OnError, which frees the transfer
        }
    }

    void Start(HttpRequest request, bool post, Callback callback) {
        auto* transfer =
            new Transfer{this, std::move(request), std::move(callback), emscripten_get_now()};
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, post ? "POST" : "GET");
        if (post) {
            transfer->headers[1] = transfer->request.contentType.c_str();
            attributes.requestHeaders = transfer->headers;
            attributes.requestData = transfer->request.postBody.data();
            attributes.requestDataSize = transfer->request.postBody.size();
        }
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.timeoutMSecs = static_cast<unsigned long>(transfer->request.timeout.count());
        attributes.userData = transfer;
        attributes.onsuccess = OnSuccess;
        attributes.onerror = OnError;
        active.push_back(transfer);
        transfer->fetch = emscripten_fetch(&attributes, transfer->request.url.c_str());
    }

    static HttpResponse Answer(const Transfer& transfer, const emscripten_fetch_t& fetch,
                               bool arrived) {
        const std::string url = "'" + Printable(transfer.request.url) + "'";
        HttpResponse response;
        response.status = fetch.status;
        const double elapsed = emscripten_get_now() - transfer.started;
        if (arrived && fetch.numBytes > transfer.request.maxBytes) {
            response.error = HttpError::TooLarge;
            response.message =
                url + " sent more than " + std::to_string(transfer.request.maxBytes) + " bytes";
        } else if (arrived) {
            response.body.assign(fetch.data, static_cast<size_t>(fetch.numBytes));
        } else if (fetch.status >= 300 && fetch.status != 0xffff) {
            response.error = HttpError::Status;
            response.message = url + " answered HTTP " + std::to_string(fetch.status);
        } else if (elapsed >= static_cast<double>(transfer.request.timeout.count())) {
            response.status = 0;
            response.error = HttpError::Timeout;
            response.message = url + " gave no full answer within " +
                               std::to_string(transfer.request.timeout.count()) + " ms";
        } else {
            // The browser does not tell a refused connection from a blocked cross-origin answer.
            response.status = 0;
            response.error = HttpError::Network;
            response.message = url + ": the browser could not fetch it";
        }
        return response;
    }

    static void Done(emscripten_fetch_t* fetch, bool arrived) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        if (Worker* worker = transfer->worker) {
            worker->active.remove(transfer);
            worker->finished.push_back(
                {std::move(transfer->callback), Answer(*transfer, *fetch, arrived)});
            emscripten_fetch_close(fetch);
        }
        delete transfer;
    }

    static void OnSuccess(emscripten_fetch_t* fetch) { Done(fetch, true); }
    static void OnError(emscripten_fetch_t* fetch) { Done(fetch, false); }

    std::list<Transfer*> active;
    std::vector<Finished> finished;
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::Queue(HttpRequest request, bool post, Callback onDone) {
    ++pending_;
    if (std::optional<HttpResponse> refused = CheckRequest(request)) {
        worker_->finished.push_back({std::move(onDone), std::move(*refused)});
        return;
    }
    worker_->Start(std::move(request), post, std::move(onDone));
}

void HttpClient::Poll() {
    std::vector<Finished> finished;
    finished.swap(worker_->finished);
    for (Finished& done : finished) {
        --pending_;
        done.callback(std::move(done.response));
    }
}

}  // namespace platform
