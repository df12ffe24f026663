// The engine's own analytics back end ("orrin"): every event becomes one JSON line in
// analytics.jsonl in the data folder, with its name, its parameters with their types and its time:
//     {"name":"GameEnd","parameters":{"stars":{"type":"int","value":3}},"time":"2026-12-23T08:00:00.000Z"}
// User properties are kept in the save "OrrinAnalytics.Save"; a property keeps the first value it
// was given, for good, and every event carries all of them as string parameters.
//
// The file never grows without end: a line that would take it past MAX_FILE_BYTES first moves it
// aside to "analytics.jsonl.1" (replacing the one moved there before), so at most twice that
// stays on the device. Lines are written whole (see json_lines.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics/analytics_service.h"
#include "framework/json_save.h"
#include "platform/device/clock.h"

namespace VarnFramework::Analytics {

struct EngineUserProperty {
    std::string name;
    std::string value;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

struct EngineUserProperties {
    std::vector<EngineUserProperty> properties;
    template <class V>
    void Fields(V& v) {
        v("properties", properties);
    }
};

class EngineAnalyticsService final : public IAnalyticsService,
                                     public Storage::JSONSave<EngineUserProperties> {
  public:
    static constexpr const char* SERVICE_ID = "orrin";
    static constexpr uintmax_t MAX_FILE_BYTES = 1024 * 1024;

    // `clock` stamps the events and must outlive the service.
    EngineAnalyticsService(std::filesystem::path eventsFile, const platform::IClock& clock,
                           uintmax_t maxFileBytes = MAX_FILE_BYTES);

    // Adds the user properties to the event (they stay in it), then appends its line; a line
    // that cannot be written is the warning "[Analytics] Orrin analytics error: WriteFailed.".
    // A property named like one of the event's own parameters is not added: the event keeps its
    // value, and a warning names both.
    void LogEvent(AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    std::string ServiceID() const override { return SERVICE_ID; }

  private:
    void RotateBefore(size_t lineBytes);

    std::filesystem::path eventsFile;
    const platform::IClock& clock;
    uintmax_t maxFileBytes;
};

}  // namespace VarnFramework::Analytics
