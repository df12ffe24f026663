// For tests: one start of the whole game, headless at 540 x 960, on the data folder the test
// set (see test_data_folder.h): the first scene, then the consent scene or the main scene.
#pragma once

#include <gtest/gtest.h>

#include "apps/varn/game_preferences.h"
#include "apps/varn/game_scenes.h"
#include "engagement/image_cache.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"
#include "framework/singleton.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_driver.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/display.h"
#include "platform/ui/rect_transform.h"

namespace varn {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// One start of the game on the data folder the test set.
struct GameRun {
    // `accepted`: as if the player had accepted on an earlier start; `startFrames`: the frames
    // run before the test takes over.
    explicit GameRun(MainSceneContent content = {}, bool accepted = false, int startFrames = 2) {
        VarnFramework::SingletonState::SetQuitting(false);  // an earlier run's engine has ended
        audio.AddGameClips();
        if (accepted)
            VarnFramework::Storage::Preferences().SetInt(VarnFramework::loading::CONSENT_KEY, 1);
        RegisterGameScenes(
            driver.scenes(), display.graphics(),
            content ? std::move(content) : [](platform::Scene&) {});
        driver.LoadScene(FIRST_SCENE);
        driver.StepFrames(startFrames);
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
    // As the game makes it: the promotion pictures become textures on the renderer.
    VarnFramework::Utils::ImageCacheSession pictures{renderer, platform::DataFolder()};
};

}  // namespace varn
