/*
 * Checks how AnalyticsModel delivers events and what it writes to the debug log, and that an event
 * refuses a duplicate parameter. The recording back ends append to a list owned by the test, so
 * one list shows both what arrived and in which order. LogCapture collects the log lines for the
 * tests that check them.
 */
#include "analytics/analytics_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log_capture.h"

namespace VarnFramework::Analytics {
namespace {

using ::testing::ElementsAre;

// A back end that writes down what reaches it.
class RecordingService final : public IAnalyticsService {
  public:
    // Keeps a reference to the list, which must outlive the service. The tests declare it before
    // the model that owns the service, so it is destroyed after both.
    RecordingService(std::string id, std::vector<std::string>& received)
        : id(std::move(id)), received(received) {}
    void LogEvent(AnalyticsEvent& event) override {
        received.push_back(id + ": " + event.EventName());
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        received.push_back(id + ": " + name + "=" + value);
    }
    std::string ServiceID() const override { return id; }

  private:
    std::string id;
    std::vector<std::string>& received;
};

TEST(AnalyticsModelTest, EventsReachTheBackEndsInOrderExceptThoseTheyExclude) {
    std::vector<std::string> received;
    AnalyticsModel model;
    model.AddService(std::make_unique<RecordingService>("firebase", received));
    model.AddService(std::make_unique<RecordingService>("orrin", received));

    auto start = AnalyticsEvent::Create("GameStart").DontLogTo("orrin");
    auto end = AnalyticsEvent::Create("GameEnd");
    model.LogEvent(start);
    model.LogEvent(end);
    model.SetUserProperty("UA_Source", "promo");
    // The excluded "GameStart" is missing for orrin only, while the user property reaches both, as
    // exclusions belong to events.
    EXPECT_THAT(received, ElementsAre("firebase: GameStart", "firebase: GameEnd", "orrin: GameEnd",
                                      "firebase: UA_Source=promo", "orrin: UA_Source=promo"));
}

TEST(AnalyticsModelTest, AnExcludedEventIsStillWrittenToTheDebugLog) {
    std::vector<std::string> received;
    AnalyticsModel model;
    model.AddService(std::make_unique<RecordingService>("orrin", received));
    LogCapture log;
    // The literal takes the const char* overload. Without that overload a pointer would convert to
    // bool ahead of string_view, and the line would read from=True.
    auto tabChange =
        AnalyticsEvent::Create("TabChange").Parameter("from", "Gameplay").DontLogTo("orrin");
    model.LogEvent(tabChange);
    EXPECT_TRUE(received.empty());
    // The whole event is one log entry with line breaks inside it, not one entry per parameter.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message,
              "[Analytics] Logging analytics event: TabChange\nfrom=Gameplay\n");
}

TEST(AnalyticsModelTest, TheDebugLineListsEveryParameterInOrderInItsTextForm) {
    AnalyticsModel model;
    LogCapture log;
    // Covers each alternative of ParameterValue: int, bool with both values, float and string. The
    // expected text follows the order of the calls, not the order of the names.
    auto event = AnalyticsEvent::Create("DailyBonusClaim")
                     .Parameter("day", 3)
                     .Parameter("music", true)
                     .Parameter("sfx", false)
                     .Parameter("ratio", 0.5f)
                     .Parameter("skin", std::string("night"));
    model.LogEvent(event);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message,
              "[Analytics] Logging analytics event: DailyBonusClaim\nday=3\nmusic=True\nsfx=False\n"
              "ratio=0.5\nskin=night\n");
}

// The second call must neither replace the value nor add another pair: stars stays 2, the list
// keeps one entry, and the refusal shows as an error line.
TEST(AnalyticsEventTest, ASecondValueForOneNameIsRefusedAndTheFirstKept) {
    LogCapture log;
    const auto event =
        AnalyticsEvent::Create("GameEnd").Parameter("stars", 2).Parameter("stars", 3);
    ASSERT_EQ(event.Parameters().size(), 1u);
    EXPECT_EQ(std::get<int32_t>(event.Parameters()[0].second), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Analytics] Parameter 'stars' is already set on event 'GameEnd'"));
}

}  // namespace
}  // namespace VarnFramework::Analytics
