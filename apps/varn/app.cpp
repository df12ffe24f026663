#include "apps/varn/app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>

#include "apps/varn/game_preferences.h"
#include "apps/varn/game_scenes.h"
#include "apps/varn/gameplay_starter.h"
#include "apps/varn/script/scripted_play.h"
#include "core/content_folder.h"
#include "core/log.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/log/log_sinks.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/window_renderer.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/display.h"

namespace varn {
namespace {

using namespace platform;

// Window events become the engine's input; false once the window is closed.
bool PumpEvents(Engine& engine, const WindowRenderer& window) {
    // Mouse positions come in window units; the screen counts drawable pixels.
    const PixelSize pixels = window.OutputSize(), units = window.WindowSize();
    const float sx = static_cast<float>(pixels.width) / std::max(units.width, 1);
    const float sy = static_cast<float>(pixels.height) / std::max(units.height, 1);
    for (SDL_Event e; SDL_PollEvent(&e);) {
        const Vector2 at{e.button.x * sx, e.button.y * sy};
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                engine.input().PointerDown(at);
                break;
            case SDL_MOUSEBUTTONUP:
                engine.input().PointerUp(at);
                break;
            case SDL_MOUSEMOTION:
                engine.input().PointerMove({e.motion.x * sx, e.motion.y * sy});
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    engine.input().BackKey();
                } else if (auto* starter = engine.scenes().FindObjectOfType<GameplayStarter>()) {
                    starter->OnKey(static_cast<char>(e.key.keysym.sym));  // letters are ASCII
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    engine.input().SetApplicationFocus(e.window.event ==
                                                       SDL_WINDOWEVENT_FOCUS_GAINED);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

// Steps until the frames asked for have run or the window closes: a window runs until closed when
// no count is given, a headless run draws one frame. Headless frames last exactly 1/60 s, window
// frames as long as they really took.
void Run(const AppOptions& options, Engine& engine, Renderer& renderer,
         const WindowRenderer* window) {
    const int frames = options.frames.value_or(window ? std::numeric_limits<int>::max() : 1);
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; frame < frames; ++frame) {
        if (window && !PumpEvents(engine, *window)) {
            break;
        }
        if (window) {
            const Uint64 now = SDL_GetPerformanceCounter();
            const double elapsed = static_cast<double>(now - last) / SDL_GetPerformanceFrequency();
            last = now;
            engine.Step(std::min(elapsed, 0.1));  // a stall is not a leap in game time
        } else {
            engine.StepAtTargetRate();
        }
        if (frame + 1 == frames && !options.screenshot.empty()) {
            renderer.SaveScreenshot(options.screenshot);
            Log("[App] Screenshot saved to " + options.screenshot);
        }
        renderer.Present();
        if (window) {
            // Vertical sync paces the frames where it works; this keeps to the target elsewhere.
            const double budget = 1.0 / engine.time().targetFrameRate();
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) /
                                 SDL_GetPerformanceFrequency();
            if (spent < budget) {
                SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
            }
        }
    }
}

// The level to start on: the one asked for, which the catalogue must hold; none for a generated
// one; the first level otherwise.
std::optional<LevelUtils::Level> StartLevel(const AppOptions& options, const BoardContent& board) {
    if (options.randomLevel) {
        return std::nullopt;
    }
    const LevelUtils::Level level = options.level.value_or(LevelUtils::Level{0, 0});
    if (!board.levelPacksConfig.GetLevel(level.first(), level.second())) {
        throw std::invalid_argument("--level " + LevelUtils::GetLevelName(level) +
                                    ": the level catalogue has no such level");
    }
    return level;
}

// Lines go to stderr and to varn.log in the data folder; the previous run's log is kept beside
// it as varn.previous.log, so the file never grows without end.
void InstallLogFile() {
    const std::filesystem::path path = DataFolder() / "varn.log";
    std::error_code error;
    std::filesystem::rename(path, DataFolder() / "varn.previous.log", error);
    SetLogSink(FanOutLogSink({StderrLogSink(), FileLogSink(path)}));
}

}  // namespace

int RunApp(const AppOptions& options) {
    try {
        InstallLogFile();
        if (options.headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        Log("[App] Content from " + ContentFolder().string());
        Screen::SetSafeAreaInsets(options.safeArea);
        std::unique_ptr<WindowRenderer> window;
        std::unique_ptr<Renderer> offscreen;
        if (options.headless) {
            offscreen =
                std::make_unique<OffscreenRenderer>(options.size.width, options.size.height);
        } else {
            window =
                std::make_unique<WindowRenderer>("Varn", options.size.width, options.size.height);
        }
        Renderer& renderer = window ? *window : *offscreen;
        // Made before the engine: quitting writes the pending saves while the engine goes, and
        // the scenes' sound sources go before the sound does.
        const GamePreferences preferences;
        AudioSystem audio(options.headless ? AudioDriver::Dummy : AudioDriver::Device);
        audio.AddGameClips();
        Engine engine;
        Display display(engine, renderer);
        BoardContent board = LoadBoardContent(ContentFolder());
        board.sprites = &display.graphics().sprites();
        const std::optional<LevelUtils::Level> level = StartLevel(options, board);
        RegisterGameplayScene(engine.scenes(), board);
        RegisterGameScenes(engine.scenes(), display.graphics(), [&](Scene& scene) {
            scene.CreateGameObject("GameplayStarter").AddComponent<GameplayStarter>(board, level);
        });
        engine.scenes().LoadScene(FIRST_SCENE);
        if (!options.script.empty()) {
            // The script's letter keys do what the window's do.
            HeadlessGame game(engine, renderer, [&engine](char key) {
                if (auto* starter = engine.scenes().FindObjectOfType<GameplayStarter>()) {
                    starter->OnKey(key);
                }
            });
            return RunScriptedPlay(options.script, options.report, game);
        }
        Run(options, engine, renderer, window.get());
        return 0;
    } catch (const std::exception& e) {
        LogError(std::string("[App] ") + e.what());
        return 1;
    }
}

}  // namespace varn
