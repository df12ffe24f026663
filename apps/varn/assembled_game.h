// The whole game put together in this process as `varn --headless` assembles it, for benchmarks
// and tests that step and measure it themselves: content, an off-screen picture, the stored
// preferences, dummy sound, the engine and its scenes, started on a chosen level.
//
// The framework keeps process-wide state once it has started, so only the first game a process
// makes reaches its board.
#pragma once

#include <optional>
#include <string>

#include "apps/varn/desktop_keys.h"
#include "apps/varn/game_preferences.h"
#include "apps/varn/script/headless_game.h"
#include "board/gameplay_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/sprites/color_symbols.h"
#include "platform/ui/display.h"
#include "progression/level_utils.h"

namespace varn {

// Whether the player answered the consent screen on an earlier start.
enum class Consent { Asked, Given };

struct AssembledGame {
    // A first run's consent screen is accepted on the way to the first screen.
    AssembledGame(platform::PixelSize size, LevelUtils::Level level,
                  Consent consent = Consent::Asked);

    // Plays a script on it, as `varn --headless --script` would.
    void Play(const std::string& script);

    BoardContent board;
    platform::OffscreenRenderer renderer;
    GamePreferences preferences;
    platform::AudioSystem audio{platform::AudioDriver::Dummy};
    platform::Engine engine;
    platform::Display display{engine, renderer};
    platform::ColorSymbolSet symbols{renderer};
    HeadlessGame game{engine, renderer,
                      [this](char key) {
                          if (auto* keys = engine.scenes().FindObjectOfType<DesktopKeys>())
                              keys->OnKey(key);
                      },
                      [] { return std::optional<int>(); }};
};

}  // namespace varn
