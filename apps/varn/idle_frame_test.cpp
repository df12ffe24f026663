// The game waiting for the player makes no heap allocation of its own: a board at rest, its tips
// pulsing, steps and draws frame after frame without one. This program replaces the global
// operator new (bench/allocation_counter.cpp), so it counts every allocation made through it, by
// the game's code and the standard library's alike; SDL's own C allocations are not counted.
#include <gtest/gtest.h>

#include <optional>

#include "apps/varn/desktop_keys.h"
#include "apps/varn/framework_context.h"
#include "apps/varn/game_preferences.h"
#include "apps/varn/game_scenes.h"
#include "apps/varn/play_screen_scene.h"
#include "apps/varn/script/headless_game.h"
#include "apps/varn/test_data_folder.h"
#include "bench/allocation_counter.h"
#include "board/gameplay_scene.h"
#include "core/content_folder.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"
#include "framework/singleton.h"
#include "platform/audio/audio_system.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/sprites/color_symbols.h"
#include "platform/ui/display.h"

namespace varn {
namespace {

using namespace platform;

// The game as a headless run puts it together, past the consent screen, started on `level`. A
// small picture: the drawing paths are the same at any size, and the frames are cheap.
struct Game {
    explicit Game(LevelUtils::Level level) {
        VarnFramework::SingletonState::SetQuitting(false);
        VarnFramework::Storage::Preferences().SetInt(VarnFramework::loading::CONSENT_KEY, 1);
        FrameworkContextInitializer::startLevel = {.level = level, .none = false};
        audio.AddGameClips();
        board.sprites = &display.graphics().sprites();
        board.symbols = &symbols;
        RegisterGameplayScene(engine.scenes(), board);
        RegisterGameScenes(engine.scenes(), display.graphics(), [this](Scene& scene) {
            BuildPlayScreen(engine.scenes(), display.graphics());
            scene.CreateGameObject("DesktopKeys").AddComponent<DesktopKeys>();
        });
        engine.scenes().LoadScene(FIRST_SCENE);
        game.WaitForFirstScreen();
    }

    TestDataFolder data;
    BoardContent board = LoadBoardContent(ContentFolder(), false);
    OffscreenRenderer renderer{180, 320};
    GamePreferences preferences;
    AudioSystem audio{AudioDriver::Dummy};
    Engine engine;
    Display display{engine, renderer};
    ColorSymbolSet symbols{renderer};
    HeadlessGame game{engine, renderer,
                      [this](char key) {
                          if (auto* keys = engine.scenes().FindObjectOfType<DesktopKeys>())
                              keys->OnKey(key);
                      },
                      [] { return std::optional<int>(); }};
};

TEST(IdleFrame, ABoardWaitingForThePlayerAllocatesNothingFrameAfterFrame) {
    Game game({0, 3});  // 1-4: past the tutorial's hand
    ASSERT_NE(game.game.Rules(), nullptr) << "the board did not start";
    // Past the start's one-off events: the loading veil's last fade comes 3 s after the load.
    game.game.StepSeconds(3.5);

    const long before = AllocationCount();
    game.game.StepFrames(30);
    EXPECT_EQ(AllocationCount() - before, 0) << "allocations in 30 idle frames";

    // The count sees the game's own work: restarting the level builds its board anew.
    const long beforeRestart = AllocationCount();
    game.game.PressKey("r");
    game.game.StepFrames(2);
    EXPECT_GT(AllocationCount() - beforeRestart, 0);
}

}  // namespace
}  // namespace varn
