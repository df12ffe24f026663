/*
 * Fetches config texts, keeps them as preferences and applies the active ones to assets. Fetch
 * either uses the cached answer or waits for a transfer, whose answer TakeAnswer filters and
 * stores; Activate then reads the stored text back and swaps it in if it differs. TryApplyRemote
 * reads only the active map, so a fetched value has no effect on an asset before activation.
 */
#include "framework/http_remote_config_service.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "core/json_text.h"
#include "core/log.h"
#include "framework/routine_runner.h"

namespace VarnFramework::Config {

namespace {

using Json = nlohmann::ordered_json;

// configID -> text; members that are not texts are left out with a warning naming them.
std::map<std::string, std::string> ParseValues(const Json& object) {
    std::map<std::string, std::string> values;
    for (const auto& [id, value] : object.items()) {
        if (value.is_string())
            values.emplace(id, value.get<std::string>());
        else
            LogWarning("[Config] Remote value for " + id + " is not a JSON text; it is left out.");
    }
    return values;
}

// The text's JSON object, or why there is none.
std::optional<Json> ParseObject(const std::string& text, std::string& fault) {
    try {
        Json json = ParseJsonText(text);
        if (json.is_object())
            return json;
        fault = "not a JSON object";
    } catch (const JsonTextError& error) {
        fault = error.what();
    }
    return std::nullopt;
}

// The stored values; none when the stored text is not one (a warning says so).
std::map<std::string, std::string> ReadStored(const std::string& text, const char* what) {
    // An unset preference reads as empty, which is normal on a first run and gives no warning.
    if (text.empty())
        return {};
    std::string fault;
    const std::optional<Json> json = ParseObject(text, fault);
    if (!json) {
        LogWarning(std::string("[Config] Stored ") + what + " remote values are unreadable (" +
                   fault + "); they are dropped.");
        return {};
    }
    return ParseValues(*json);
}

int64_t SecondsSinceEpoch(platform::WallTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

HttpRemoteConfigService::HttpRemoteConfigService(std::string url, bool developmentBuild,
                                                 const platform::IClock& clock)
    : url(std::move(url)), developmentBuild(developmentBuild), clock(clock) {}

HttpRemoteConfigService::~HttpRemoteConfigService() {
    // Fetch runs as a routine of its own, so stopping the loop alone would leave it using a
    // destroyed service.
    RoutineRunner::StopRoutine(fetchEvery);
    RoutineRunner::StopRoutine(fetch);
}

void HttpRemoteConfigService::Init() {
    active = ReadStored(activeText.Value(), "active");
    fetchEvery = RoutineRunner::StartRoutine(FetchEvery());
}

void HttpRemoteConfigService::TryApplyRemote(AbstractConfig* config) {
    if (!config || !config->IsRemote())
        return;
    const auto value = active.find(config->ConfigID());
    if (value == active.end())
        return;
    // The exception ends here, so one value that does not fit does not keep a caller from its
    // other assets.
    try {
        config->ApplyJson(value->second);
    } catch (const std::invalid_argument& error) {
        LogWarning(error.what());
    }
}

platform::Routine HttpRemoteConfigService::FetchEvery() {
    for (;;) {
        // A fetch still waiting for its answer is not doubled.
        if (!fetching)
            fetch = RoutineRunner::StartRoutine(Fetch());
        // With a delay of 10 and a transfer that takes 25 seconds, the turns at 10 and 20 start
        // nothing and the one at 30 fetches again.
        co_await platform::WaitSeconds(FetchDelay());
    }
}

platform::Routine HttpRemoteConfigService::Fetch() {
    fetching = true;
    if (CacheIsFresh()) {
        // Answered like a transfer, in a later frame.
        co_await platform::NextFrame();
    } else {
        bool answered = false;
        // The callback writes to a local of this routine, which the loop below keeps alive until
        // the answer is in.
        http.Get({.url = url, .maxBytes = 1024 * 1024}, [&](platform::HttpResponse answer) {
            TakeAnswer(answer);
            answered = true;
        });
        while (!answered) {
            co_await platform::NextFrame();
            http.Poll();
        }
    }
    // Cleared after failures too; otherwise FetchEvery would start no further fetch.
    fetching = false;
    Log("[Config] Remote configs fetched.");
    if (Activate())
        OnChanged.Raise();
}

bool HttpRemoteConfigService::CacheIsFresh() const {
    const std::string stored = fetchTime.Value();
    if (stored.empty())
        return false;
    try {
        const int64_t age = SecondsSinceEpoch(clock.Now()) - std::stoll(stored);
        // With a delay of 10 and a stored time of 1000, a clock at 1009 finds the cache fresh and
        // one at 1010 does not. At 995 the age is -5: the clock has gone back, and the cache is
        // not used.
        return age >= 0 && age < static_cast<int64_t>(FetchDelay());
    } catch (const std::exception&) {
        return false;
    }
}

void HttpRemoteConfigService::TakeAnswer(const platform::HttpResponse& answer) {
    if (!answer.Ok()) {
        LogWarning("[Config] Remote config fetch failed: " + platform::DescribeFailure(answer) +
                   ".");
        return;
    }
    std::string fault;
    const std::optional<Json> json = ParseObject(answer.body, fault);
    if (!json) {
        LogWarning("[Config] Remote config answer is not a JSON object of config texts (" + fault +
                   "); it is ignored.");
        return;
    }
    // Only texts are stored, so reading them back in Activate does not repeat the warnings.
    fetchedText.SetValue(Json(ParseValues(*json)).dump());
    // Written on success only, so a failed fetch does not make the old answer look fresh.
    fetchTime.SetValue(std::to_string(SecondsSinceEpoch(clock.Now())));
}

bool HttpRemoteConfigService::Activate() {
    Values fetched = ReadStored(fetchedText.Value(), "fetched");
    // The maps are sorted by id, so the same members in another order are no change.
    if (fetched == active)
        return false;
    active = std::move(fetched);
    activeText.SetValue(Json(active).dump());
    return true;
}

}  // namespace VarnFramework::Config
