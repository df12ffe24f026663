/*
 * Runs ConfigModule inside a small context, from asset files on disk to an injected config object.
 * The fixture writes a content folder and points the environment at it before a test starts its
 * context. HintsModule reads its config while it initializes, and the remote test steps frames
 * until the answer of a local HTTP server has been applied.
 */
#include "framework/config_module.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "framework/config_loader.h"
#include "framework/config_model.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "framework/varn_context.h"
#include "platform/net/test_http_server.h"

namespace VarnFramework::Config {
namespace {

class HintsConfig : public Config<HintsConfig> {
  public:
    template <class V>
    void Fields(V& v) {
        v("startHints", startHints);
    }
    int startHints = 0;
};

// A feature that owns a config class and reads it when it initializes.
struct HintsModule : Context::ContextModule {
    // Stays -1 until Initialize runs, so the expected 3 can be mistaken neither for that nor for
    // the field's default of 0.
    static inline int seen = -1;
    void MapBindings() override { GetInstance<ConfigLoader>().Register<HintsConfig>(); }
    void Initialize() override { seen = GetInstance<HintsConfig>().startHints; }
};

struct NoSteps : Context::IContextInitializer {
    void InitializeContext() override {}
};
struct ConfigContext : Context::VarnContext<NoSteps> {
    // The order matters: HintsModule needs the ConfigLoader when it maps its bindings and the
    // bound HintsConfig when it initializes, and ConfigModule supplies both.
    void AddModules() override {
        Add<ConfigModule>();
        Add<HintsModule>();
    }
};

// A content folder with one hints asset, named by VARN_CONTENT_DIR for the test's length, and
// the remote-config address given (or none).
class ConfigModuleTest : public ::testing::Test {
  protected:
    ConfigModuleTest() {
        std::filesystem::create_directories(content / "config");
        std::ofstream(content / "config" / "manifest.json") << R"(["hints.json"])";
        std::ofstream(content / "config" / "hints.json")
            << R"({"class":"HintsConfig","isRemote":true,"startHints":3})";
        std::ofstream(content / "config" / "app_settings.json") << R"({"remoteConfigUrl":""})";
        setenv("VARN_CONTENT_DIR", content.c_str(), 1);
    }
    // The environment belongs to the whole process, so a variable left set would reach the tests
    // that run next.
    ~ConfigModuleTest() override {
        unsetenv("VARN_CONTENT_DIR");
        unsetenv("VARN_REMOTE_CONFIG_URL");
    }

    TestFolder temp;
    // A reference into temp, so temp must be declared before it.
    const std::filesystem::path& content = temp.Path();
    Storage::ScopedPreferences preferences;
    TestWorld world;
    LogCapture log;
};

TEST_F(ConfigModuleTest, ChosenAssetsAreInjectableByTheirClassFromTheNextModuleOn) {
    ConfigContext context;
    context.Start();
    EXPECT_EQ(HintsModule::seen, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Plain, "[Config] No remote config address is set"));
}

TEST_F(ConfigModuleTest, AnAddressThatIsNotHttpTurnsRemoteConfigurationOff) {
    setenv("VARN_REMOTE_CONFIG_URL", "file:///etc/passwd", 1);
    ConfigContext context;
    context.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Config] The remote config address is not an http or https address"));
}

TEST_F(ConfigModuleTest, RemoteValuesFromTheAddressOverrideTheAssetAndAreSignalled) {
    platform::TestHttpServer server;
    server.Answer(200, R"({"HintsConfig":"{\"startHints\":7}"})");
    // Has to be set before Start, because the module chooses its service while it maps its
    // bindings.
    setenv("VARN_REMOTE_CONFIG_URL", server.Url("/config").c_str(), 1);
    ConfigContext context;
    context.Start();
    int changes = 0;
    // Added after Start, so the signal that ends the model's own Init is not counted and the count
    // of 1 stands for the remote change.
    context.Container().GetInstance<ConfigChangedSignal>().AddListener([&] { ++changes; });
    // Held across the update: reading 7 through this reference later shows that the bound object
    // itself is changed, not replaced.
    auto& hints = context.Container().GetInstance<HintsConfig>();
    // Waits for at most 1000 frames, with a 1 ms pause in each to give the request real time to
    // finish, and stops at the first change.
    for (int frame = 0; frame < 1000 && changes == 0; ++frame) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(hints.startHints, 7);
    EXPECT_TRUE(log.Contains(LogLevel::Plain, "[Config] Json applied to config: HintsConfig."));
}

}  // namespace
}  // namespace VarnFramework::Config
