// The engine's own analytics back end ("orrin"): every event becomes one JSON line in
// analytics.jsonl in the data folder, with its name, its parameters with their types and its time:
//     {"name":"GameEnd","parameters":{"stars":{"type":"int","value":3}},"time":"2026-12-23T08:00:00.000Z"}
// User properties are kept in the save "OrrinAnalytics.Save"; a property keeps the first value it
// was given, for good, and every event carries all of them as string parameters.
#pragma once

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

    // `clock` stamps the events and must outlive the service.
    EngineAnalyticsService(std::filesystem::path eventsFile, const platform::IClock& clock);

    // Adds the user properties to the event (they stay in it), then appends its line; a line
    // that cannot be written is the warning "[Analytics] Orrin analytics error: WriteFailed.".
    void LogEvent(AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    std::string ServiceID() const override { return SERVICE_ID; }

  private:
    std::filesystem::path eventsFile;
    const platform::IClock& clock;
};

}  // namespace VarnFramework::Analytics
