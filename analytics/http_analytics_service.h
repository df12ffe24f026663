// The hosted analytics back end ("firebase", standing in for the hosted SDK that cannot exist
// here): events go in batches of JSON lines, by HTTP POST, to a collector at the address set in
// the app's settings (VARN_ANALYTICS_URL overrides it). One line per event:
//     {"id":"5f0c7a1e9b2d4c38-12","installID":"9c1d...","name":"GameEnd",
//      "parameters":{"stars":3,"music":"True"},"userProperties":{"UA_Source":"promo"},
//      "time":"2026-12-23T08:00:00.000Z"}
// The install id is drawn at random once and stored: it tells one player's events from another's
// and says nothing else about the player.
// Parameters are converted as the hosted SDK converts them: a bool becomes the text "True" or
// "False", ints and floats stay numbers. User properties take the last value set, are kept in
// the store across runs and ride on every later event.
//
// Delivery is at least once. Each event is written to the outbox file before LogEvent returns,
// and leaves it only once the collector has answered 2xx to a batch holding it; a kill between
// that answer and the outbox's rewrite sends the batch again, and the id (unique to the event)
// lets a collector drop repeats. A collector that is down, slow or refusing costs nothing but a
// retry later (RETRY_SECONDS, doubling up to MAX_RETRY_SECONDS); unsent events wait in the
// outbox for a later run. The transfer runs on the HTTP client's worker thread; everything else
// on the main thread, from a routine on the shared routine runner. The address is never logged:
// it may carry a token.
//
// The outbox is bounded (maxOutboxBytes): past it the oldest events are dropped down to three
// quarters of it, with a warning counting them, rather than fill a phone that stays offline for
// months.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

#include "analytics/analytics_service.h"
#include "framework/custom_pp.h"
#include "platform/device/clock.h"
#include "platform/net/http_client.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::Analytics {

struct HttpAnalyticsSettings {
    std::string url;               // http or https
    std::filesystem::path outbox;  // the unsent events
    float batchSeconds = 2;        // gathered this long before a batch goes
    float retrySeconds = 5;        // after a failed batch, doubling
    float maxRetrySeconds = 300;
    size_t maxBatchEvents = 100;
    size_t maxOutboxBytes = 2 * 1024 * 1024;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

class HttpAnalyticsService final : public IAnalyticsService {
  public:
    static constexpr const char* SERVICE_ID = "firebase";

    // Reads the outbox an earlier run left and starts the sending routine. `clock` stamps the
    // events and must outlive the service.
    HttpAnalyticsService(HttpAnalyticsSettings settings, const platform::IClock& clock);
    ~HttpAnalyticsService() override;
    HttpAnalyticsService(const HttpAnalyticsService&) = delete;
    HttpAnalyticsService& operator=(const HttpAnalyticsService&) = delete;

    void LogEvent(AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    std::string ServiceID() const override { return SERVICE_ID; }

    // Events not yet accepted by the collector.
    size_t Unsent() const { return unsent.size(); }

  private:
    void ReadOutbox();
    void Keep(std::string line);
    platform::Routine SendEvery();
    void Rewrite();

    HttpAnalyticsSettings settings;
    const platform::IClock& clock;
    std::string idPrefix;  // random for each run
    long nextId = 0;
    Storage::StringPP userProperties{"HttpAnalytics.UserProperties", "{}"};
    std::string installID;
    std::deque<std::string> unsent;
    size_t unsentBytes = 0;
    size_t inFlight = 0;  // the oldest events of `unsent`, sent and not yet answered
    platform::HttpClient http;
    platform::RoutineHandle sending;
};

}  // namespace VarnFramework::Analytics
