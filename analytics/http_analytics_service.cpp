/*
 * Queues events in memory and in an outbox file, and sends them in batches from a routine until
 * the collector takes them. LogEvent writes the line to the file and passes it to Keep, which adds
 * it to `unsent` and drops old events when the limit is passed. SendEvery posts the front of
 * `unsent`, removes those events on success and has Rewrite bring the file in line. `inFlight`
 * ties the two together: Keep must leave that many events at the front alone while a batch waits
 * for its answer.
 */
#include "analytics/http_analytics_service.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

#include "analytics/json_lines.h"
#include "core/json_text.h"
#include "core/log.h"
#include "framework/routine_runner.h"

namespace VarnFramework::Analytics {

namespace {

using Json = nlohmann::ordered_json;

Json HostedValue(const ParameterValue& value) {
    // Taken out before the visit, which would store a JSON true or false and not the text.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    Json json;
    std::visit([&](const auto& v) { json = v; }, value);
    return json;
}

// 8 hex digits for every word: random text.
std::string RandomHex(int words) {
    std::random_device device;
    std::string text;
    for (int i = 0; i < words; ++i) {
        // Eight digits and the closing zero; %08x pads small numbers, so the length of the text
        // depends only on `words`.
        char word[9];
        std::snprintf(word, sizeof word, "%08x", device());
        text += word;
    }
    return text;
}

// Drawn on the first run, then kept.
std::string InstallID() {
    Storage::StringPP stored{"HttpAnalytics.InstallID", ""};
    if (stored.Value().empty())
        stored.SetValue(RandomHex(4));
    return stored.Value();
}

// The stored properties; none, with a warning, when the stored text is not a JSON object.
Json StoredProperties(const std::string& text) {
    try {
        Json json = ParseJsonText(text);
        // Valid JSON of another kind, such as an array, falls through to the same warning as text
        // that does not parse. The stored text is left as it is until SetUserProperty writes a new
        // object.
        if (json.is_object())
            return json;
    } catch (const JsonTextError&) {
    }
    LogWarning("[Analytics] The stored hosted user properties are unreadable; they start anew.");
    return Json::object();
}

}  // namespace

HttpAnalyticsService::HttpAnalyticsService(HttpAnalyticsSettings settings,
                                           const platform::IClock& clock)
    : settings(std::move(settings)),
      clock(clock),
      // New for every run: with the event's number it makes an id no other event has.
      idPrefix(RandomHex(2)),
      installID(InstallID()) {
    // Before the routine starts and before LogEvent can be called, so the events of an earlier run
    // stand first and go first.
    ReadOutbox();
    sending = RoutineRunner::StartRoutine(SendEvery());
}

HttpAnalyticsService::~HttpAnalyticsService() {
    // The routine works on this object's members, so it has to end before they are destroyed.
    // Events still unsent stay in the outbox file.
    RoutineRunner::StopRoutine(sending);
}

void HttpAnalyticsService::ReadOutbox() {
    std::vector<std::string> lines = ReadWholeLines(settings.outbox);
    const size_t read = lines.size();
    std::erase_if(lines, [](const std::string& line) {
        try {
            return !ParseJsonText(line).is_object();
        } catch (const JsonTextError&) {
            return true;
        }
    });
    if (lines.size() < read)
        LogWarning("[Analytics] " + std::to_string(read - lines.size()) +
                   " unreadable lines of the analytics outbox are dropped.");
    // All lines are in memory by now, which matters because Keep may itself rewrite the file
    // before the last of them is added.
    for (std::string& line : lines)
        Keep(std::move(line));
    // The check keeps a first run from creating an empty outbox.
    if (std::filesystem::exists(settings.outbox))
        Rewrite();  // also leaves out a partial last line
    if (!unsent.empty())
        Log("[Analytics] " + std::to_string(unsent.size()) +
            " events of an earlier run wait to be sent.");
}

void HttpAnalyticsService::Keep(std::string line) {
    // `unsentBytes` counts a newline for every line, as the file has it; each removal must take
    // off the same + 1.
    unsentBytes += line.size() + 1;
    unsent.push_back(std::move(line));
    if (unsentBytes <= settings.maxOutboxBytes)
        return;
    // Down to three quarters at once, so a full outbox is rewritten once in many events, not at
    // each. The batch on its way stays whole: its answer removes it by count.
    size_t dropped = 0;
    // The + 1 also spares the newest event, just added. With a limit of 1000 and lines of 150
    // bytes, the seventh makes 1050; two are dropped, and at 750 the loop stops.
    while (unsentBytes > settings.maxOutboxBytes / 4 * 3 && unsent.size() > inFlight + 1) {
        const auto oldest = unsent.begin() + static_cast<std::ptrdiff_t>(inFlight);
        unsentBytes -= oldest->size() + 1;
        unsent.erase(oldest);
        ++dropped;
    }
    if (dropped > 0) {
        LogWarning("[Analytics] The analytics outbox is full; its " + std::to_string(dropped) +
                   " oldest events are dropped.");
        // The file still holds the dropped lines, and without this the next run would read them
        // back.
        Rewrite();
    }
}

void HttpAnalyticsService::LogEvent(AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const auto& [name, value] : event.Parameters())
        parameters[name] = HostedValue(value);
    const Json json = {{"id", idPrefix + "-" + std::to_string(nextId++)},
                       {"installID", installID},
                       {"name", event.EventName()},
                       {"parameters", parameters},
                       {"userProperties", StoredProperties(userProperties.Value())},
                       {"time", EventTime(clock.Now())}};
    std::string line = json.dump();
    std::string fault;
    // The append has to come before Keep. Keep may rewrite the file from `unsent`, new line
    // included, and an append after that would put the event there twice.
    if (!AppendLine(settings.outbox, line, fault))
        LogWarning("[Analytics] An event could not be kept in the analytics outbox (" + fault +
                   "); it is sent from memory.");
    Keep(std::move(line));
}

void HttpAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Json properties = StoredProperties(userProperties.Value());
    properties[name] = value;
    userProperties.SetValue(properties.dump());
}

platform::Routine HttpAnalyticsService::SendEvery() {
    int failures = 0;
    for (;;) {
        float wait = settings.batchSeconds;
        // With the default settings the waits are 5, 10, 20 seconds and so on; the seventh failure
        // in a row gives 5 * 64 = 320, cut to 300. The inner min holds the shift at 16, so it
        // cannot overflow however long the collector is down.
        if (failures > 0)
            wait = std::min(
                settings.retrySeconds * static_cast<float>(1 << std::min(failures - 1, 16)),
                settings.maxRetrySeconds);
        co_await platform::WaitSeconds(wait);
        if (unsent.empty())
            continue;
        // Set before the first suspension below: LogEvent can run while the batch is on its way,
        // and Keep reads this count.
        inFlight = std::min(unsent.size(), settings.maxBatchEvents);
        std::string batch;
        // The lines are copied, not moved, because a failed batch is built again from `unsent`.
        for (size_t i = 0; i < inFlight; ++i)
            batch.append(unsent[i]).push_back('\n');
        std::optional<platform::HttpResponse> answer;
        http.Post({.url = settings.url,
                   .timeout = settings.timeout,
                   .maxBytes = 64 * 1024,
                   .postBody = std::move(batch),
                   .contentType = "application/x-ndjson"},
                  [&](platform::HttpResponse response) { answer = std::move(response); });
        while (!answer) {
            co_await platform::NextFrame();
            http.Poll();
        }
        if (answer->Ok()) {
            // Events kept while the batch was on its way stand behind it.
            for (; inFlight > 0; --inFlight) {
                unsentBytes -= unsent.front().size() + 1;
                unsent.pop_front();
            }
            Rewrite();
            failures = 0;
        } else {
            LogWarning("[Analytics] The analytics collector did not take " +
                       std::to_string(inFlight) + " events (" + platform::DescribeFailure(*answer) +
                       "); they are kept for a later try.");
            // Only after the warning, which reports the count. The events stay at the front, and
            // the next batch may take newer ones along.
            inFlight = 0;
            ++failures;
        }
    }
}

void HttpAnalyticsService::Rewrite() {
    std::string fault;
    // ReplaceLines writes a second file and renames it over the outbox, so a failure leaves the
    // old lines in place.
    if (!ReplaceLines(settings.outbox, {unsent.begin(), unsent.end()}, fault))
        LogWarning("[Analytics] The analytics outbox could not be rewritten (" + fault +
                   "); events already sent may be sent again.");
}

}  // namespace VarnFramework::Analytics
