/*
 * Runs the service against a local HTTP server, with preferences, clock and log under the test's
 * control. Two times are in play: the manual clock ages the cached answer, while world steps drive
 * the routines' waits. Tests wait by counting the log line that ends each fetch, then check
 * request counts, change counts, warnings or the assets' fields.
 */
#include "framework/http_remote_config_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/log_capture.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "platform/net/test_http_server.h"

namespace VarnFramework::Config {
namespace {

using namespace std::chrono_literals;

class RaterConfig : public Config<RaterConfig> {
  public:
    template <class V>
    void Fields(V& v) {
        v("minLevel", minLevel);
        v("maxShows", maxShows);
    }
    int minLevel = 5;
    int maxShows = 3;
};

// With no id given, the tests find the asset's value under RaterConfig.
std::unique_ptr<RaterConfig> Asset(bool remote, const std::string& id = "") {
    auto config = std::make_unique<RaterConfig>();
    config->Load({{"isRemote", remote}, {"configID", id}}, "RaterConfig");
    return config;
}

class HttpRemoteConfigTest : public ::testing::Test {
  protected:
    std::unique_ptr<HttpRemoteConfigService> MakeService() {
        // The true selects a development build, whose delay of 10 seconds the clock steps in the
        // tests are measured against.
        auto service =
            std::make_unique<HttpRemoteConfigService>(server.Url("/config"), true, clock);
        // Counts over the services of one test, so a second run adds to the first one's changes.
        service->OnChanged.Add([this] { ++changes; });
        return service;
    }

    // Steps frames until the fetch log line has been written `fetches` times in all.
    void StepUntilFetched(int fetches) {
        // The sleep gives the client's worker real time to finish the transfer; the limit of 2000
        // frames turns a fetch that does not end into a failure instead of a hang.
        for (int frame = 0; frame < 2000 && FetchLines() < fetches; ++frame) {
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(FetchLines(), fetches);
    }

    int FetchLines() const {
        int count = 0;
        // The line follows failed and cached fetches as well, so the tests can wait for either.
        for (const auto& line : log.Lines())
            count += line.message == "[Config] Remote configs fetched." ? 1 : 0;
        return count;
    }

    platform::TestHttpServer server;
    platform::ManualClock clock{platform::WallTime(std::chrono::hours(500000))};
    Storage::ScopedPreferences preferences;
    TestWorld world;
    LogCapture log;
    int changes = 0;
};

TEST_F(HttpRemoteConfigTest, FetchesAtOnceThenEveryTenSecondsAndSignalsOnlyNewValues) {
    server.Answer(200, R"({"RaterConfig":"{\"minLevel\":8}"})");
    auto service = MakeService();
    service->Init();
    StepUntilFetched(1);
    // The active map starts empty, so the first values count as one change.
    EXPECT_EQ(changes, 1);

    auto remote = Asset(true);
    service->TryApplyRemote(remote.get());
    EXPECT_EQ(remote->minLevel, 8);
    // The override names only minLevel, so maxShows keeps its initial value.
    EXPECT_EQ(remote->maxShows, 3);

    clock.Advance(10s);  // the cached answer is as old as the fetch delay: fetched anew
    StepUntilFetched(2);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(changes, 1);  // the same values: nothing new activated

    server.Answer(200, R"({"RaterConfig":"{\"minLevel\":9}"})");
    clock.Advance(10s);
    StepUntilFetched(3);
    EXPECT_EQ(changes, 2);
}

TEST_F(HttpRemoteConfigTest, ANewRunAppliesTheValuesActivatedBeforeAndAnswersFromAFreshCache) {
    server.Answer(200, R"({"rater":"{\"maxShows\":1}"})");
    {
        auto first = MakeService();
        first->Init();
        StepUntilFetched(1);
    }
    auto second = MakeService();
    second->Init();
    auto remote = Asset(true, "rater");
    second->TryApplyRemote(remote.get());  // before any fetch of this run
    EXPECT_EQ(remote->maxShows, 1);

    // The cached answer is now 5 seconds old, under the delay of 10.
    clock.Advance(5s);
    // The log still holds the first run's line, so 2 means one fetch by the second service.
    StepUntilFetched(2);
    EXPECT_EQ(server.Requests(), 1);  // answered from the cache
    EXPECT_EQ(changes, 1);            // only the first run's activation
}

TEST_F(HttpRemoteConfigTest, NonRemoteAssetsAndAssetsWithoutAValueKeepTheirShippedValues) {
    server.Answer(200, R"({"RaterConfig":"{\"minLevel\":8}"})");
    auto service = MakeService();
    service->Init();
    StepUntilFetched(1);
    // The answer does hold a value for this asset's id; only isRemote being false holds it back.
    auto shipped = Asset(false);
    auto otherId = Asset(true, "other");
    int assetChanges = 0;
    otherId->OnChanged.Add([&](AbstractConfig&) { ++assetChanges; });
    service->TryApplyRemote(shipped.get());
    service->TryApplyRemote(otherId.get());
    service->TryApplyRemote(nullptr);
    EXPECT_EQ(shipped->minLevel, 5);
    EXPECT_EQ(otherId->minLevel, 5);
    EXPECT_EQ(assetChanges, 0);
}

TEST_F(HttpRemoteConfigTest, BadAnswersAndBadValuesAreWarningsThatChangeNothing) {
    struct Case {
        int status;
        std::string body;
        std::string warning;
    };
    // The 404 comes with a readable JSON object, so the status alone must reject it. In the number
    // case the text before the number takes 15 characters and 1e400 the next five, hence column
    // 20.
    const Case cases[] = {
        {404, "{}", "[Config] Remote config fetch failed: HTTP 404."},
        {200, "not json", "[Config] Remote config answer is not a JSON object of config texts"},
        {200, R"({"RaterConfig":{"minLevel":8}})",
         "[Config] Remote value for RaterConfig is not a JSON text"},
        {200, R"({"RaterConfig":1e400})",
         "[Config] Remote config answer is not a JSON object of config texts (number 1e400 at "
         "line 1, column 20 is out of range)"},
        {200, R"({"RaterConfig":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "[Config] Remote config answer is not a JSON object of config texts (nested deeper"},
    };
    for (const Case& c : cases) {
        // The third case stores a fetch time. With a shared store, the fourth service would find
        // that cache fresh at the same clock time and not ask the server.
        Storage::ScopedPreferences fresh;
        server.Answer(c.status, c.body);
        // Also resets the fetch count, so waiting for 1 means this case's own fetch.
        log.Clear();
        changes = 0;
        auto service = MakeService();
        service->Init();
        StepUntilFetched(1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.body;
        EXPECT_EQ(changes, 0) << c.body;
    }

    // The answer itself is accepted and activated here; the fault lies in the inner text and shows
    // only when it is applied.
    server.Answer(200, R"({"RaterConfig":"{\"minLevel\":\"high\"}"})");
    log.Clear();
    auto service = MakeService();
    service->Init();
    StepUntilFetched(1);
    auto remote = Asset(true);
    service->TryApplyRemote(remote.get());
    EXPECT_EQ(remote->minLevel, 5);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "[Config] Value for config RaterConfig does not fit: minLevel: expected an integer"));
}

}  // namespace
}  // namespace VarnFramework::Config
