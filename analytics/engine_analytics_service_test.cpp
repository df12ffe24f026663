#include "analytics/engine_analytics_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "framework/test_world.h"

namespace VarnFramework::Analytics {
namespace {

using namespace std::chrono_literals;

class EngineAnalyticsTest : public ::testing::Test {
  protected:
    std::string Lines() const {
        std::ifstream file(folder / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TestFolder temp;
    const std::filesystem::path& folder = temp.Path();
    // 2026-12-23 08:00:00.250 UTC
    platform::ManualClock clock{platform::WallTime(1798012800s + 250ms)};
    Storage::ScopedPreferences preferences;
    TestWorld world;
};

TEST_F(EngineAnalyticsTest, EachEventIsOneJsonLineWithTypedParametersAndItsTime) {
    EngineAnalyticsService service(folder / "analytics.jsonl", clock);
    auto start = AnalyticsEvent::Create("AppStart");
    auto end = AnalyticsEvent::Create("GameEnd")
                   .Parameter("stars", 3)
                   .Parameter("music", true)
                   .Parameter("ratio", 0.5f)
                   .Parameter("skin", "night");
    service.LogEvent(start);
    service.LogEvent(end);
    EXPECT_EQ(
        Lines(),
        R"({"name":"AppStart","parameters":{},"time":"2026-12-23T08:00:00.250Z"})"
        "\n"
        R"({"name":"GameEnd","parameters":{"stars":{"type":"int","value":3},"music":{"type":"bool","value":true},)"
        R"("ratio":{"type":"float","value":0.5},"skin":{"type":"string","value":"night"}},"time":"2026-12-23T08:00:00.250Z"})"
        "\n");
}

TEST_F(EngineAnalyticsTest, UserPropertiesKeepTheirFirstValueAcrossRunsAndRideOnEveryEvent) {
    {
        EngineAnalyticsService service(folder / "analytics.jsonl", clock);
        service.SetUserProperty("UA_Source", "promo");
        service.SetUserProperty("UA_Source", "organic");
        world.Step(60);
    }
    EXPECT_EQ(preferences.store.GetString("OrrinAnalytics.Save"),
              R"({"properties":[{"name":"UA_Source","value":"promo"}]})");

    EngineAnalyticsService nextRun(folder / "analytics.jsonl", clock);
    auto event = AnalyticsEvent::Create("GameStart");
    nextRun.LogEvent(event);
    ASSERT_EQ(event.Parameters().size(), 1u);  // the property stays in the event
    EXPECT_NE(Lines().find(R"("parameters":{"UA_Source":{"type":"string","value":"promo"}})"),
              std::string::npos);
}

TEST_F(EngineAnalyticsTest, ALineThatCannotBeWrittenIsAWarning) {
    EngineAnalyticsService service(folder / "missing" / "analytics.jsonl", clock);
    LogCapture log;
    auto event = AnalyticsEvent::Create("AppStart");
    service.LogEvent(event);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Analytics] Orrin analytics error: WriteFailed."));
}

}  // namespace
}  // namespace VarnFramework::Analytics
