/*
 * Runs HTTP transfers on one worker thread through a libcurl multi handle and brings the answers
 * back to the main thread. Queue checks a request, starts the worker if needed and puts a Transfer
 * into `queued`; Run moves it to `active`, drives it and turns it into a Finished entry, whose
 * callback Poll runs. The two threads meet only in the fields under the mutex and in wake-ups of
 * the multi handle. Requests refused early go straight to `finished`, so they too are answered
 * from Poll.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/printable.h"
#include "platform/net/curl_library.h"
#include "platform/net/http_request_check.h"

namespace platform {
namespace {

// A long because curl_easy_setopt is variadic and reads this option as a long.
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
    const CurlLibrary* curl = nullptr;  // set when the transfer starts
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // `curl` is still null for a transfer that was queued but never started, which has nothing to
    // free. The header list goes after the handle that uses it.
    ~Transfer() {
        if (curl) {
            curl->easy_cleanup(easy);
            curl->slist_free_all(headers);
        }
    }
};

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // A body of exactly maxBytes passes: with a limit of 70000, 65536 bytes held and 4464 arriving
    // are kept, and one more byte stops the transfer.
    if (transfer.body.size() + bytes > transfer.request.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// libcurl keeps pointers to the transfer, its error buffer and its post body, so the Transfer must
// stay at one address until its handle is cleaned up; holding it by unique_ptr ensures that.
void Configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const auto setopt = transfer.curl->easy_setopt;
    setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // CheckRequest has already replaced zero and negative limits; zero would switch libcurl's time
    // limit off.
    setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.request.timeout.count()));
    // Stops a body whose announced length is too big before it is read; KeepBody counts the bytes
    // when no length was announced.
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.request.maxBytes));
    setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the size limit counts decoded bytes
    // Keeps libcurl from using signals for its timeouts, which does not go with running on a
    // second thread.
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_USERAGENT, "Varn");
    setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    setopt(easy, CURLOPT_WRITEDATA, &transfer);
    setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (transfer.post) {
        const std::string& body = transfer.request.postBody;
        // libcurl does not copy this body. The explicit size on the next line lets it contain NUL
        // bytes.
        setopt(easy, CURLOPT_POSTFIELDS, body.data());
        setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // No "Expect: 100-continue" round trip before a larger body.
        const std::string type = "Content-Type: " + transfer.request.contentType;
        transfer.headers = transfer.curl->slist_append(transfer.headers, type.c_str());
        transfer.headers = transfer.curl->slist_append(transfer.headers, "Expect:");
        setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }
}

// A response succeeds only if the transfer completed and the status is 2xx, so a 200 that stalls
// midway is still a Timeout. `tooLarge` is tested ahead of the other codes because KeepBody's stop
// arrives as CURLE_WRITE_ERROR, which would otherwise count as Network. The body is moved over on
// success alone.
HttpResponse Answer(Transfer& transfer, CURLcode code) {
    const std::string url = Printable(transfer.request.url);
    HttpResponse response;
    transfer.curl->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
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
        // The error buffer holds the more specific text but may be left empty; then the general
        // text for the code is used.
        const char* reason =
            transfer.errorText[0] != '\0' ? transfer.errorText : transfer.curl->easy_strerror(code);
        response.message = "'" + url + "': " + reason;
    }
    return response;
}

}  // namespace

// The worker thread and what it shares with the main thread. The thread starts, and libcurl is
// opened, with the first request: a client that sends none costs nothing.
struct HttpClient::Worker {
    // Without a thread there is no multi handle either. Otherwise the worker is joined first,
    // since `active` and the handles are its own until then; each easy handle then leaves the
    // multi handle before being cleaned up, and the multi handle goes last.
    ~Worker() {
        if (!thread.joinable())
            return;
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        // Without this the join could wait out the rest of a one-second poll.
        curl->multi_wakeup(multi);
        thread.join();
        for (auto& transfer : active)
            curl->multi_remove_handle(multi, transfer->easy);
        active.clear();
        curl->multi_cleanup(multi);
    }

    // Main thread. False, with the reason in `why`, when libcurl cannot be had.
    bool Begin(std::string& why) {
        if (curl)
            return true;
        curl = LoadCurl(why);
        if (!curl)
            return false;
        // Created before the thread, because Run uses it at once and Queue wakes it as soon as
        // Begin returns.
        multi = curl->multi_init();
        thread = std::thread([this] { Run(); });
        return true;
    }

    void Run() {
        while (true) {
            std::vector<std::unique_ptr<Transfer>> arrived;
            {
                const std::lock_guard lock(mutex);
                // Checked before `queued` is taken, so requests still waiting at shutdown are
                // dropped unstarted.
                if (stopping)
                    return;
                // Taken by swap and started after the lock is released, so the main thread does
                // not wait on libcurl's work.
                arrived.swap(queued);
            }
            for (auto& transfer : arrived)
                Start(std::move(transfer));
            int running = 0;
            curl->multi_perform(multi, &running);
            CollectFinished();
            // Sleeps until there is socket activity, a libcurl timer, a wake-up or 1000 ms have
            // passed. A wake-up sent before the poll begins is not lost: it makes the poll return
            // at once.
            curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        transfer->curl = curl;
        transfer->easy = curl->easy_init();
        Configure(*transfer);
        curl->multi_add_handle(multi, transfer->easy);
        active.push_back(std::move(transfer));
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            const auto found = std::ranges::find_if(active, [&](const auto& transfer) {
                return transfer->easy == message->easy_handle;
            });
            Transfer& transfer = **found;
            // The message must be read before the handle is removed, as removal invalidates it.
            // The erase comes last because it destroys the transfer that `transfer` refers to.
            HttpResponse response = Answer(transfer, message->data.result);
            curl->multi_remove_handle(multi, transfer.easy);
            Finish(std::move(transfer.callback), std::move(response));
            active.erase(found);
        }
    }

    // Called by the worker for completed transfers and by the main thread for refused ones, hence
    // the lock here.
    void Finish(Callback callback, HttpResponse response) {
        const std::lock_guard lock(mutex);
        finished.push_back({std::move(callback), std::move(response)});
    }

    const CurlLibrary* curl = nullptr;  // set once, before the thread starts
    CURLM* multi = nullptr;
    std::list<std::unique_ptr<Transfer>> active;  // worker thread only
    std::mutex mutex;                             // guards the three below
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> queued;
    std::vector<Finished> finished;
    std::thread thread;
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

// Each path through here leaves exactly one entry for Poll, now or when the transfer ends, to
// match the increment of `pending_`. The callback is never run from here, even on an immediate
// refusal.
void HttpClient::Queue(HttpRequest request, bool post, Callback onDone) {
    ++pending_;
    if (std::optional<HttpResponse> refused = CheckRequest(request)) {
        worker_->Finish(std::move(onDone), std::move(*refused));
        return;
    }
    // After a failure `curl` stays null, so the next request asks again and gets LoadCurl's stored
    // reason.
    if (std::string why; !worker_->Begin(why)) {
        HttpResponse failed;
        failed.error = HttpError::Network;
        failed.message = "'" + Printable(request.url) + "': " + why;
        worker_->Finish(std::move(onDone), std::move(failed));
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
    // Interrupts the worker's poll, so the new request need not wait for it to time out.
    worker_->curl->multi_wakeup(worker_->multi);
}

void HttpClient::Poll() {
    std::vector<Finished> finished;
    {
        const std::lock_guard lock(worker_->mutex);
        // The callbacks run after the lock is released, because one may call Get, which locks the
        // same mutex. An answer added meanwhile waits for the next Poll.
        finished.swap(worker_->finished);
    }
    for (Finished& done : finished) {
        // Counted down first, so a callback that looks at Pending() no longer finds itself
        // included.
        --pending_;
        done.callback(std::move(done.response));
    }
}

}  // namespace platform
