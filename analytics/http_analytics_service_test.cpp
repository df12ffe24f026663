/*
 * Runs the hosted back end against a real local HTTP server whose answers the test chooses. Events
 * logged through the service land in the outbox; StepUntil then steps the frames that drive the
 * sending routine, and the collector's record shows what arrived and in what order. The tests
 * cover batching, refused and stalled requests, a restart with events left over and an outbox past
 * its limit. Most events carry a number `n`, by which order and loss are checked.
 */
#include "analytics/http_analytics_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "analytics/json_lines.h"
#include "core/log_capture.h"
#include "core/test_folder.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "platform/net/test_http_server.h"

namespace VarnFramework::Analytics {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// A collector that answers what the test says: 200, 500, or nothing until it stops.
class Collector {
  public:
    enum class Mode { Take, Refuse, Stall };
    // Atomic because the handler runs on another thread: in Stall it blocks while the test goes on
    // stepping. It stands before `server`, so it is set before a handler can read it.
    std::atomic<Mode> mode = Mode::Take;
    platform::TestHttpServer server{[this](std::string_view, const auto& connection) {
        switch (mode.load()) {
            case Mode::Take:
                connection.Send(platform::TestHttpServer::Reply(200, "ok"));
                break;
            case Mode::Refuse:
                connection.Send(platform::TestHttpServer::Reply(500, "down"));
                break;
            case Mode::Stall:
                // No answer is sent at all, so the try ends by the client's own timeout.
                connection.WaitForStop();
                break;
        }
    }};

    // Every event line it has been sent, in order, repeats included.
    std::vector<Json> Events() const {
        std::vector<Json> events;
        // One body is one batch. It ends with a newline, after which getline finds nothing more,
        // so no empty line reaches the parser.
        for (const std::string& body : server.Bodies()) {
            std::istringstream lines(body);
            for (std::string line; std::getline(lines, line);)
                events.push_back(Json::parse(line));
        }
        return events;
    }
};

class HttpAnalyticsTest : public ::testing::Test {
  protected:
    // Keeps a proxy set in the environment from being used for the local server.
    void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }

    std::unique_ptr<HttpAnalyticsService> MakeService() {
        // Waits of a fraction of a second keep the tests quick, and a batch of three lets five
        // events show the split.
        return std::make_unique<HttpAnalyticsService>(
            HttpAnalyticsSettings{.url = collector.server.Url("/events"),
                                  .outbox = outbox,
                                  .batchSeconds = 0.1f,
                                  .retrySeconds = 0.1f,
                                  .maxRetrySeconds = 0.2f,
                                  .maxBatchEvents = 3,
                                  .maxOutboxBytes = 64 * 1024,
                                  .timeout = 300ms},
            clock);
    }

    void Log(HttpAnalyticsService& service, const std::string& name, int32_t n = 0) {
        auto event = AnalyticsEvent::Create(name).Parameter("n", n);
        service.LogEvent(event);
    }

    // Steps frames (with real time for the transfers) until `done`; fails rather than hang.
    template <class F>
    void StepUntil(F done) {
        // The routine moves only with world.Step, the transfer only with real time, so both are
        // needed. With 1 ms of sleep a frame, it gives up after at least five seconds.
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }

    // Each event passed in must have the parameter `n`, as those made by Log do.
    std::vector<int> Numbers(const std::vector<Json>& events) const {
        std::vector<int> numbers;
        for (const Json& event : events)
            numbers.push_back(event["parameters"]["n"].get<int>());
        return numbers;
    }

    TestFolder temp;
    // Built from `temp`, which has to be declared first.
    std::filesystem::path outbox = temp.Path() / "analytics_outbox.jsonl";
    platform::ManualClock clock{platform::WallTime(1798012800s + 250ms)};
    Storage::ScopedPreferences preferences;
    TestWorld world;
    Collector collector;
};

TEST_F(HttpAnalyticsTest, EventsGoInBatchesOfJsonLinesAndLeaveTheOutboxOnceTaken) {
    auto service = MakeService();
    service->SetUserProperty("UA_Source", "promo");
    service->SetUserProperty("UA_Source", "organic");  // the hosted back end keeps the last
    auto end = AnalyticsEvent::Create("GameEnd")
                   .Parameter("stars", 3)
                   .Parameter("music", true)
                   .Parameter("ratio", 0.5f)
                   .Parameter("skin", "night");
    service->LogEvent(end);
    for (int i = 1; i <= 4; ++i)
        Log(*service, "TabChange", i);
    // No frame has been stepped yet, so the routine cannot have posted anything.
    EXPECT_EQ(ReadWholeLines(outbox).size(), 5u);  // kept before anything is sent

    // The routine removes the events and rewrites the outbox without a suspension between them, so
    // once Unsent is 0 the file is up to date too.
    StepUntil([&] { return service->Unsent() == 0; });
    ASSERT_EQ(collector.server.Bodies().size(), 2u);  // three, then two
    const std::vector<Json> events = collector.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["name"], "GameEnd");
    // Compared as parsed objects, so the order of the keys does not matter.
    EXPECT_EQ(events[0]["parameters"], Json::parse(R"({"stars":3,"music":"True","ratio":0.5,
                                                        "skin":"night"})"));
    EXPECT_EQ(events[0]["userProperties"], Json::parse(R"({"UA_Source":"organic"})"));
    EXPECT_EQ(events[0]["time"], "2026-12-23T08:00:00.250Z");
    // A set drops repeats, so five entries mean five different ids.
    std::set<std::string> ids;
    for (const Json& event : events)
        ids.insert(event["id"].get<std::string>());
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_TRUE(ReadWholeLines(outbox).empty());
}

// Down, refusing or silent: the frames go on, and every event arrives once the collector takes
// them, in the order they were logged.
TEST_F(HttpAnalyticsTest, ACollectorThatRefusesOrStallsLosesNoEvent) {
    for (const Collector::Mode mode : {Collector::Mode::Refuse, Collector::Mode::Stall}) {
        collector.mode = mode;
        auto service = MakeService();
        // The collector keeps its record through both rounds; the events of the first must not
        // count in the second.
        const size_t sentBefore = collector.Events().size();
        const int requestsBefore = collector.server.Requests();
        Log(*service, "AppStart", 1);
        Log(*service, "GameStart", 2);
        // A second request is made only after the first has failed, so this waits for a real
        // retry.
        StepUntil([&] { return collector.server.Requests() >= requestsBefore + 2; });
        Log(*service, "GameEnd", 3);
        // Nothing has been taken so far: the two events of the failed batch still count beside the
        // new one.
        EXPECT_EQ(service->Unsent(), 3u);
        EXPECT_EQ(ReadWholeLines(outbox).size(), 3u);

        collector.mode = Collector::Mode::Take;
        StepUntil([&] { return service->Unsent() == 0; });
        const std::vector<Json> all = collector.Events();
        const std::vector<Json> taken(all.begin() + static_cast<std::ptrdiff_t>(sentBefore),
                                      all.end());
        // A refused batch was read by the collector too; what it took last is every event.
        const std::vector<int> numbers = Numbers(taken);
        ASSERT_GE(numbers.size(), 3u);
        // Refused tries may leave a record such as 1, 2, 1, 2, 1, 2, 3, so only the last three
        // numbers are compared.
        EXPECT_EQ(std::vector<int>(numbers.end() - 3, numbers.end()), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(HttpAnalyticsTest, EventsLeftUnsentAreSentOnALaterStartAndAPartialLineIsSkipped) {
    collector.mode = Collector::Mode::Refuse;
    {
        // No frame is stepped in this scope, so nothing is posted and the two events live on only
        // in the outbox file.
        auto firstRun = MakeService();
        Log(*firstRun, "AppStart", 1);
        Log(*firstRun, "GameStart", 2);
    }
    std::ofstream(outbox, std::ios::app) << R"({"id":"x","na)";  // killed mid-write
    collector.mode = Collector::Mode::Take;
    // The message about waiting events is logged in the constructor, so the capture has to start
    // before the service is made.
    LogCapture log;
    auto nextRun = MakeService();
    EXPECT_TRUE(
        log.Contains(LogLevel::Plain, "[Analytics] 2 events of an earlier run wait to be sent."));
    Log(*nextRun, "AppStart", 3);
    StepUntil([&] { return nextRun->Unsent() == 0; });
    const std::vector<Json> events = collector.Events();
    EXPECT_EQ(Numbers(events), (std::vector<int>{1, 2, 3}));
    // Both events have the number 0 within their run, so it is the random prefix alone that tells
    // their ids apart.
    EXPECT_NE(events[0]["id"], events[2]["id"]);                // two runs, two id prefixes
    EXPECT_EQ(events[0]["installID"], events[2]["installID"]);  // one player
    // Four random words of eight hex digits each.
    EXPECT_EQ(events[0]["installID"].get<std::string>().size(), 32u);
}

TEST_F(HttpAnalyticsTest, AFullOutboxDropsItsOldestEventsWithAWarning) {
    collector.mode = Collector::Mode::Refuse;
    auto service = std::make_unique<HttpAnalyticsService>(
        HttpAnalyticsSettings{.url = collector.server.Url("/events"),
                              .outbox = outbox,
                              .batchSeconds = 100,
                              .maxOutboxBytes = 1000},
        clock);
    LogCapture log;
    for (int i = 0; i < 20; ++i)
        Log(*service, "TabChange", i);
    // Each line is about 150 bytes: six fit in 1000.
    const std::vector<std::string> kept = ReadWholeLines(outbox);
    // The file and the memory must agree after the drops, and also after the appends that followed
    // the last rewrite.
    ASSERT_EQ(kept.size(), service->Unsent());
    ASSERT_LT(kept.size(), 20u);
    EXPECT_NE(kept.back().find(R"("n":19)"), std::string::npos);
    // The events kept must be the last ones without a gap: if five are left, the first of them has
    // to be 15.
    EXPECT_NE(kept.front().find(R"("n":)" + std::to_string(20 - kept.size())), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Analytics] The analytics outbox is full"));
}

}  // namespace
}  // namespace VarnFramework::Analytics
