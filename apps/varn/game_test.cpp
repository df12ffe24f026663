// The game as a player meets it, headless: the consent screen on a first start, the main scene
// after accepting, and straight to the main scene on the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "apps/varn/game_preferences.h"
#include "apps/varn/game_scenes.h"
#include "apps/varn/test_data_folder.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_driver.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/display.h"
#include "platform/ui/rect_transform.h"

namespace varn {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// One start of the game on the data folder the test set.
struct GameRun {
    GameRun() {
        audio.AddGameClips();
        RegisterGameScenes(driver.scenes(), display.graphics(), [](platform::Scene&) {});
        driver.LoadScene(FIRST_SCENE);
        driver.StepFrames(2);
    }

    std::string Scene() { return driver.scenes().GetActiveScene().name(); }

    // A tap in the middle of the named element.
    void TapOn(const char* name) {
        platform::GameObject* object = driver.Find(name);
        ASSERT_NE(object, nullptr) << name;
        const platform::RectF rect = object->GetComponent<platform::RectTransform>()->ScreenRect();
        driver.Tap({rect.x + rect.w / 2, rect.y + rect.h / 2});
    }

    GamePreferences preferences;
    platform::OffscreenRenderer renderer{WIDTH, HEIGHT};
    platform::AudioSystem audio{platform::AudioDriver::Dummy};
    platform::HeadlessDriver driver;
    platform::Display display{driver.engine(), renderer};
};

class GameTest : public ::testing::Test {
  protected:
    GameTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    std::string Analytics() const {
        std::ifstream file(data.Path() / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TestDataFolder data;
};

TEST_F(GameTest, AcceptingOnTheFirstStartLeadsToTheMainSceneForGood) {
    {
        GameRun first;
        EXPECT_EQ(first.Scene(), CONSENT_SCENE);
        EXPECT_EQ(Analytics(), "");

        first.TapOn("PrivacyLink");
        first.driver.StepFrames(1);
        EXPECT_NE(first.driver.Find("PrivacyText"), nullptr);
        first.TapOn("ClosePrivacy");
        first.driver.StepFrames(1);
        EXPECT_EQ(first.driver.Find("PrivacyText"), nullptr);
        EXPECT_EQ(first.Scene(), CONSENT_SCENE);

        first.TapOn("AcceptButton");
        first.driver.StepFrames(2);
        EXPECT_EQ(first.Scene(), MAIN_SCENE);
        EXPECT_NE(Analytics().find(R"({"name":"AppStart","parameters":{},"time":")"),
                  std::string::npos);
    }
    GameRun second;
    EXPECT_EQ(second.Scene(), MAIN_SCENE);
}

}  // namespace
}  // namespace varn
