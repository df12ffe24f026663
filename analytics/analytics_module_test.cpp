/*
 * Runs the analytics module in a small context with only the config module before it, and checks
 * where a logged event ends up. The fixture points content and data at test folders through
 * environment variables, which must be set before a context starts. Each test then sets the
 * collector's address, starts a context, logs one event and looks at the files, the log and a
 * local HTTP server.
 */
#include "analytics/analytics_module.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "analytics/analytics_service.h"
#include "analytics/json_lines.h"
#include "core/log_capture.h"
#include "core/test_folder.h"
#include "framework/config_module.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "framework/varn_context.h"
#include "platform/net/test_http_server.h"

namespace VarnFramework::Analytics {
namespace {

struct NoSteps : Context::IContextInitializer {
    void InitializeContext() override {}
};
struct AnalyticsContext : Context::VarnContext<NoSteps> {
    void AddModules() override {
        Add<Config::ConfigModule>();
        Add<AnalyticsModule>();
    }
};

// Content with the app's settings alone, a data folder, and the collector address given.
class AnalyticsModuleTest : public ::testing::Test {
  protected:
    AnalyticsModuleTest() {
        std::filesystem::create_directories(content / "config");
        std::ofstream(content / "config" / "manifest.json") << "[]";
        // The settings name no collector, so the address each test puts in VARN_ANALYTICS_URL
        // decides.
        std::ofstream(content / "config" / "app_settings.json") << R"({"analyticsUrl":""})";
        setenv("VARN_CONTENT_DIR", content.c_str(), 1);
        setenv("VARN_DATA_DIR", data.c_str(), 1);
        // Keeps requests to the local test server from going through a proxy set on the machine.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~AnalyticsModuleTest() override {
        unsetenv("VARN_CONTENT_DIR");
        unsetenv("VARN_DATA_DIR");
        unsetenv("VARN_ANALYTICS_URL");
    }

    // Starts a context and logs one event through the game's analytics service.
    void LogThroughTheGame(AnalyticsContext& context) {
        // Starting maps the bindings and adds the back ends, so it must come before the service is
        // fetched.
        context.Start();
        auto event = AnalyticsEvent::Create("AppStart");
        context.Container().GetInstance<IAnalyticsService>().LogEvent(event);
    }

    TestFolder contentFolder, dataFolder;
    // These refer to paths held by the folders above. Members are initialized in declaration
    // order, so the folders must stay declared first.
    const std::filesystem::path& content = contentFolder.Path();
    const std::filesystem::path& data = dataFolder.Path();
    Storage::ScopedPreferences preferences;
    TestWorld world;
    LogCapture log;
};

// None, or one that is no web address: the events stay in the engine's file, and nothing is
// kept for sending.
TEST_F(AnalyticsModuleTest, WithoutAUsableCollectorAddressEventsStayOnTheDevice) {
    for (const char* url : {"", "file:///etc/passwd"}) {
        SCOPED_TRACE(url);
        setenv("VARN_ANALYTICS_URL", url, 1);
        // Drops the lines of the previous pass, so that the check below can match only what this
        // context wrote.
        log.Clear();
        AnalyticsContext context;
        LogThroughTheGame(context);
        EXPECT_FALSE(std::filesystem::exists(data / "analytics_outbox.jsonl"));
        EXPECT_TRUE(log.Contains(url[0] ? LogLevel::Warning : LogLevel::Plain,
                                 url[0] ? "[Analytics] The analytics collector's address is not "
                                          "an http or https address; events stay on the device."
                                        : "[Analytics] No analytics collector is set; events "
                                          "stay on the device."));
    }
    // Both passes share one data folder and log one event each, so two lines show that the second
    // context appended to the file and did not start it afresh.
    EXPECT_EQ(ReadWholeLines(data / "analytics.jsonl").size(), 2u);
}

TEST_F(AnalyticsModuleTest, ACollectorAddressSendsEveryEventThereAsWell) {
    platform::TestHttpServer collector;
    setenv("VARN_ANALYTICS_URL", collector.Url("/events").c_str(), 1);
    AnalyticsContext context;
    LogThroughTheGame(context);
    // Sending finishes some frames after the event is logged, so the world is stepped until a
    // request arrives. The limit of 3000 frames with a 1 ms sleep gives it at least three seconds
    // before the test fails.
    for (int frame = 0; frame < 3000 && collector.Bodies().empty(); ++frame) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stops the test here on a timeout, as the next line reads the first body.
    ASSERT_EQ(collector.Bodies().size(), 1u);
    EXPECT_NE(collector.Bodies()[0].find(R"("name":"AppStart")"), std::string::npos);
    // The hosted back end comes in addition to the engine's, so the local file holds the event
    // too.
    EXPECT_EQ(ReadWholeLines(data / "analytics.jsonl").size(), 1u);
    for (const auto& line : log.Lines())  // the address may carry a token
        EXPECT_EQ(line.message.find(collector.Url("/events")), std::string::npos) << line.message;
}

}  // namespace
}  // namespace VarnFramework::Analytics
