/*
 * Turns each event into one JSON line at the end of a local file, together with user properties
 * kept in a save. LogEvent merges the saved properties into the event, builds the line from the
 * result, lets RotateBefore make room and then appends. SetUserProperty only changes the saved
 * list, which the next LogEvent reads.
 */
#include "analytics/engine_analytics_service.h"

#include <algorithm>
#include <system_error>

#include "analytics/json_lines.h"
#include "core/log.h"

namespace VarnFramework::Analytics {

namespace {

using Json = nlohmann::ordered_json;

Json ParameterJson(const ParameterValue& value) {
    Json json = {{"type", ParameterTypeName(value)}};
    std::visit([&](const auto& v) { json["value"] = v; }, value);
    return json;
}

}  // namespace

EngineAnalyticsService::EngineAnalyticsService(std::filesystem::path eventsFile,
                                               const platform::IClock& clock,
                                               uintmax_t maxFileBytes)
    : JSONSave("OrrinAnalytics.Save"),
      eventsFile(std::move(eventsFile)),
      clock(clock),
      maxFileBytes(maxFileBytes) {}

void EngineAnalyticsService::LogEvent(AnalyticsEvent& event) {
    for (const EngineUserProperty& property : save.properties) {
        if (event.HasParameter(property.name)) {
            LogWarning("[Analytics] User property '" + property.name + "' is left off event '" +
                       event.EventName() + "', which has a parameter of that name.");
            continue;
        }
        event.Parameter(property.name, property.value);
    }
    // An explicit object, so an event without parameters gives {} and not null.
    Json parameters = Json::object();
    for (const auto& [name, value] : event.Parameters())
        parameters[name] = ParameterJson(value);
    const Json json = {
        {"name", event.EventName()}, {"parameters", parameters}, {"time", EventTime(clock.Now())}};
    const std::string line = json.dump();
    // The + 1 is the newline that AppendLine adds. The move has to come before the append, which
    // then creates the file anew.
    RotateBefore(line.size() + 1);
    std::string fault;
    if (!AppendLine(eventsFile, line, fault))
        LogWarning("[Analytics] Orrin analytics error: WriteFailed.");
}

void EngineAnalyticsService::RotateBefore(size_t lineBytes) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(eventsFile, error);
    // Nothing is moved when the file is missing (file_size sets the error) or empty, so a line
    // longer than the limit still goes into an empty file. With a limit of 300, 196 + 98 = 294
    // stays, while 294 + 98 = 392 moves the file.
    if (error || size == 0 || size + lineBytes <= maxFileBytes)
        return;
    std::filesystem::path previous = eventsFile;
    previous += ".1";
    std::filesystem::rename(eventsFile, previous, error);
    if (error)
        LogWarning("[Analytics] " + eventsFile.filename().string() + " could not be moved aside (" +
                   error.message() + "); it grows on.");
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
