#include "analytics/engine_analytics_service.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "core/log.h"

namespace VarnFramework::Analytics {

namespace {

using Json = nlohmann::ordered_json;

Json ParameterJson(const ParameterValue& value) {
    Json json = {{"type", ParameterTypeName(value)}};
    std::visit([&](const auto& v) { json["value"] = v; }, value);
    return json;
}

// UTC, to the millisecond: "2026-12-23T08:00:00.000Z".
std::string Timestamp(platform::WallTime time) {
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis % 1000));
    return std::string(text, length) + fraction;
}

}  // namespace

EngineAnalyticsService::EngineAnalyticsService(std::filesystem::path eventsFile,
                                               const platform::IClock& clock)
    : JSONSave("OrrinAnalytics.Save"), eventsFile(std::move(eventsFile)), clock(clock) {}

void EngineAnalyticsService::LogEvent(AnalyticsEvent& event) {
    for (const EngineUserProperty& property : save.properties)
        event.Parameter(property.name, property.value);
    Json parameters = Json::object();
    for (const auto& [name, value] : event.Parameters())
        parameters[name] = ParameterJson(value);
    const Json line = {
        {"name", event.EventName()}, {"parameters", parameters}, {"time", Timestamp(clock.Now())}};
    std::ofstream file(eventsFile, std::ios::app);
    file << line.dump() << '\n';
    file.flush();
    if (!file)
        LogWarning("[Analytics] Orrin analytics error: WriteFailed.");
}

void EngineAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    const bool known = std::any_of(save.properties.begin(), save.properties.end(),
                                   [&](const EngineUserProperty& p) { return p.name == name; });
    if (known)
        return;
    save.properties.push_back({name, value});
    Save();
}

}  // namespace VarnFramework::Analytics
