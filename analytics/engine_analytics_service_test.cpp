/*
 * Checks the engine back end through the files and the save it leaves behind, in a temporary
 * folder and with a clock that stands still. The tests log events, then compare the text or the
 * whole lines of the file, the stored properties and the captured warnings. They cover the line
 * format, properties kept across two services, name clashes, a failed write, a partial last line
 * and the move to the second file.
 */
#include "analytics/engine_analytics_service.h"

#include "analytics/json_lines.h"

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
    // The whole file as text, newlines included; a file that does not exist reads as empty text.
    std::string Lines() const {
        std::ifstream file(folder / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TestFolder temp;
    // A reference into `temp`, which therefore has to be declared before it.
    const std::filesystem::path& folder = temp.Path();
    // 2026-12-23 08:00:00.250 UTC
    platform::ManualClock clock{platform::WallTime(1798012800s + 250ms)};
    Storage::ScopedPreferences preferences;
    TestWorld world;
};

TEST_F(EngineAnalyticsTest, EachEventIsOneJsonLineWithTypedParametersAndItsTime) {
    EngineAnalyticsService service(folder / "analytics.jsonl", clock);
    // LogEvent takes its event by non-const reference, so the events need names of their own here.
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
        // The inner scope ends the first service before the second is made, so the second can know
        // the property only from the store.
        EngineAnalyticsService service(folder / "analytics.jsonl", clock);
        service.SetUserProperty("UA_Source", "promo");
        // The name is known by now, so SetUserProperty returns without touching the list or
        // saving.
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
    // AppendLine creates a missing file but not a missing folder, so its open fails. RotateBefore
    // stays silent before that, because a file without a size is nothing to move.
    EngineAnalyticsService service(folder / "missing" / "analytics.jsonl", clock);
    LogCapture log;
    auto event = AnalyticsEvent::Create("AppStart");
    service.LogEvent(event);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Analytics] Orrin analytics error: WriteFailed."));
}

TEST_F(EngineAnalyticsTest, AUserPropertyNamedLikeAParameterLeavesTheEventsOwnValue) {
    EngineAnalyticsService service(folder / "analytics.jsonl", clock);
    service.SetUserProperty("source", "promo");
    service.SetUserProperty("UA_Source", "ad");
    LogCapture log;
    auto start = AnalyticsEvent::Create("GameStart").Parameter("source", "LevelButton");
    service.LogEvent(start);
    // The event's own parameter stands first, since the properties are added behind the ones it
    // came with.
    EXPECT_NE(Lines().find(R"("parameters":{"source":{"type":"string","value":"LevelButton"},)"
                           R"("UA_Source":{"type":"string","value":"ad"}})"),
              std::string::npos)
        << Lines();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Analytics] User property 'source' is left off event 'GameStart', "
                             "which has a parameter of that name."));
    // The clash has to be settled by HasParameter before Parameter is called with the same name,
    // so that no error is logged beside the warning.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "already set"));
}

// A kill in the middle of a write leaves a partial line; the next line starts on a line of its
// own, so only the partial one is lost to a reader.
TEST_F(EngineAnalyticsTest, ALineLeftPartialByAKillIsNotGluedToTheNext) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the service appends to it.
    std::ofstream(folder / "analytics.jsonl") << R"({"name":"AppStart"})"
                                              << "\n{\"name\":\"Ga";
    EngineAnalyticsService service(folder / "analytics.jsonl", clock);
    auto event = AnalyticsEvent::Create("TabChange");
    service.LogEvent(event);
    const std::vector<std::string> lines = ReadWholeLines(folder / "analytics.jsonl");
    // One whole line, the partial one and the new one: AppendLine saw a last byte that was no
    // newline and wrote one first, which also makes the partial text count as a whole line here.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"name\":\"Ga");
    EXPECT_TRUE(lines[2].starts_with(R"({"name":"TabChange",)")) << lines[2];
}

TEST_F(EngineAnalyticsTest, TheFileIsMovedAsideBeforeALineWouldTakeItPastItsLimit) {
    // Each line of this event is 98 bytes with its newline; three fit in 300 bytes, a fourth not.
    EngineAnalyticsService service(folder / "analytics.jsonl", clock, 300);
    // The number has to stay a single digit, or the line grows past 98 bytes.
    auto logEvent = [&](int i) {
        auto event = AnalyticsEvent::Create("AppStart").Parameter("n", i);
        service.LogEvent(event);
    };
    // Events 0 to 2 fill 294 bytes. Event 3 would make it 392, so the file is moved aside and 3 to
    // 5 fill a new one; event 6 moves that one over the first.
    for (int i = 0; i < 7; ++i)
        logEvent(i);
    auto countOf = [](const std::filesystem::path& file) { return ReadWholeLines(file).size(); };
    EXPECT_EQ(countOf(folder / "analytics.jsonl.1"), 3u);  // events 3 to 5
    EXPECT_EQ(countOf(folder / "analytics.jsonl"), 1u);    // event 6
    // The first line is event 3, which shows that the second move replaced events 0 to 2 and did
    // not add to them.
    EXPECT_NE(ReadWholeLines(folder / "analytics.jsonl.1")[0].find(R"("value":3)"),
              std::string::npos);
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl.1"), 300u);
}

}  // namespace
}  // namespace VarnFramework::Analytics
