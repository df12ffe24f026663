#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/printable.h"
#include "platform/net/http_request_check.h"

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 5;

struct Finished {
    HttpClient::Callback callback;
    HttpResponse response;
};

// One request on the worker thread, from queueing to its answer.
struct Transfer {
    HttpRequest request;
    HttpClient::Callback callback;
    bool post = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.request.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

void Configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(transfer.request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the size limit counts decoded bytes
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Varn");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (transfer.post) {
        const std::string& body = transfer.request.postBody;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // No "Expect: 100-continue" round trip before a larger body.
        const std::string type = "Content-Type: " + transfer.request.contentType;
        transfer.headers = curl_slist_append(transfer.headers, type.c_str());
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }
}

HttpResponse Answer(Transfer& transfer, CURLcode code) {
    const std::string url = Printable(transfer.request.url);
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK && response.status >= 200 && response.status < 300) {
        response.body = std::move(transfer.body);
        return response;
    }
    if (code == CURLE_OK) {
        response.error = HttpError::Status;
        response.message = "'" + url + "' answered HTTP " + std::to_string(response.status);
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = HttpError::TooLarge;
        response.message =
            "'" + url + "' sent more than " + std::to_string(transfer.request.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = HttpError::Timeout;
        response.message = "'" + url + "' gave no full answer within " +
                           std::to_string(transfer.request.timeout.count()) + " ms";
    } else {
        response.error = code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL
                             ? HttpError::InvalidUrl
                             : HttpError::Network;
        const char* reason =
            transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
        response.message = "'" + url + "': " + reason;
    }
    return response;
}

}  // namespace

// The worker thread and what it shares with the main thread.
struct HttpClient::Worker {
    Worker() : multi(curl_multi_init()), thread([this] { Run(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& transfer : active)
            curl_multi_remove_handle(multi, transfer->easy);
        active.clear();
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (true) {
            std::vector<std::unique_ptr<Transfer>> arrived;
            {
                const std::lock_guard lock(mutex);
                if (stopping)
                    return;
                arrived.swap(queued);
            }
            for (auto& transfer : arrived)
                Start(std::move(transfer));
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectFinished();
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        transfer->easy = curl_easy_init();
        Configure(*transfer);
        curl_multi_add_handle(multi, transfer->easy);
        active.push_back(std::move(transfer));
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            const auto found = std::ranges::find_if(active, [&](const auto& transfer) {
                return transfer->easy == message->easy_handle;
            });
            Transfer& transfer = **found;
            HttpResponse response = Answer(transfer, message->data.result);
            curl_multi_remove_handle(multi, transfer.easy);
            Finish(std::move(transfer.callback), std::move(response));
            active.erase(found);
        }
    }

    void Finish(Callback callback, HttpResponse response) {
        const std::lock_guard lock(mutex);
        finished.push_back({std::move(callback), std::move(response)});
    }

    CURLM* multi;
    std::list<std::unique_ptr<Transfer>> active;  // worker thread only
    std::mutex mutex;                             // guards the three below
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> queued;
    std::vector<Finished> finished;
    std::thread thread;
};

HttpClient::HttpClient() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

void HttpClient::Queue(HttpRequest request, bool post, Callback onDone) {
    ++pending_;
    if (std::optional<HttpResponse> refused = CheckRequest(request)) {
        worker_->Finish(std::move(onDone), std::move(*refused));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->callback = std::move(onDone);
    transfer->post = post;
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->queued.push_back(std::move(transfer));
    }
    curl_multi_wakeup(worker_->multi);
}

void HttpClient::Poll() {
    std::vector<Finished> finished;
    {
        const std::lock_guard lock(worker_->mutex);
        finished.swap(worker_->finished);
    }
    for (Finished& done : finished) {
        --pending_;
        done.callback(std::move(done.response));
    }
}

}  // namespace platform
