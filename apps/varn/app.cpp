#include "apps/varn/app.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "apps/varn/desktop_keys.h"
#include "apps/varn/editor_panel.h"
#include "apps/varn/framework_context.h"
#include "apps/varn/game_preferences.h"
#include "apps/varn/game_scenes.h"
#include "apps/varn/play_screen_scene.h"
#include "apps/varn/script/scripted_play.h"
#include "apps/varn/shell_scene.h"
#include "board/editor_scene.h"
#include "board/gameplay_scene.h"
#include "board/play_recorder.h"
#include "board/replay_driver.h"
#include "board/varn_api.h"
#include "core/content_folder.h"
#include "core/log.h"
#include "core/play_record.h"
#include "economy/economy_model.h"
#include "engagement/deep_links_module.h"
#include "engagement/image_cache.h"
#include "engagement/native_local_notifications_service.h"
#include "framework/url_utils.h"
#include "localization/language_provider.h"
#include "platform/audio/audio_system.h"
#include "platform/desktop/drivers.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/imgui_layer.h"
#include "platform/engine/engine.h"
#include "platform/log/log_sinks.h"
#include "platform/log/printable.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/window_renderer.h"
#include "platform/sprites/color_symbols.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/display.h"
#include "progression/daily_level.h"
#include "progression/daily_model.h"
#include "progression/level_packs_config.h"
#include "screens/color_symbols_model.h"
#include "varn_version.h"

namespace varn {
namespace {

using namespace platform;

// The window's letter keys and the script's: in the level editor they are its operations and
// values; otherwise k opens the keys window, the others go to the gameplay starter (r, h, n, p).
void PassKey(Engine& engine, char key) {
    if (auto* editor = LevelEditorController::Instance()) {
        editor->OnKey(key);
    } else if (key == 'k') {
        ShowKeysHelp(engine.scenes());
    } else if (auto* keys = engine.scenes().FindObjectOfType<DesktopKeys>()) {
        keys->OnKey(key);
    }
}

// Steps until the frames asked for have run or the window closes: a window runs until closed when
// no count is given, a headless run draws one frame.
void Run(const AppOptions& options, Engine& engine, Renderer& renderer,
         const WindowRenderer* window, ImGuiLayer* panel) {
    FrameLoop loop(engine, renderer, window);
    loop.onKey = [&engine](char key) { PassKey(engine, key); };
    if (panel)
        loop.eventFilter = panel->Filter();
    if (!options.screenshot.empty()) {
        loop.onLastFrame = [&options](Renderer& drawn) {
            drawn.SaveScreenshot(options.screenshot);
            Log("[App] Screenshot saved to " + options.screenshot);
        };
    }
    loop.Run(options.frames.value_or(window ? std::numeric_limits<int>::max() : 1));
}

// What the start-up loads: the level asked for, which the shipped catalogue must hold (read here
// for the check and handed on to the configuration asset, which the game plays from, so the file
// is read once); nothing for generated levels; the player's current level otherwise.
StartLevel ChooseStartLevel(const AppOptions& options) {
    if (options.randomLevel || options.daily)
        return {.level = std::nullopt, .none = true};
    if (!options.level)
        return {};
    const std::filesystem::path file = ContentFolder() / "levels" / "catalogue.json";
    LevelPackCatalogue catalogue = ReadLevelPackCatalogue(file);
    if (!catalogue.GetLevel(options.level->first(), options.level->second())) {
        throw std::invalid_argument("--level " + LevelUtils::GetLevelName(*options.level) +
                                    ": the level catalogue has no such level");
    }
    VarnFramework::LevelPacks::LevelPacksConfig::readBeforeStart = {file, std::move(catalogue)};
    return {.level = options.level, .none = false};
}

// --daily: searches the date's level with the shipped sets and hands it to the board and the
// daily model for the run.
void ChooseDailyLevel(const AppOptions& options, const BoardContent& board) {
    VarnFramework::Daily::DailyModel::Choose(
        options.dailyDate.value_or(
            LocalDailyDate(options.date.value_or(std::chrono::system_clock::now()))),
        board.generatorParameters);
}

// The player's hint balance, once the main scene's context has started.
std::optional<int> HintCount(Engine& engine) {
    auto* view = engine.scenes().FindObjectOfType<FrameworkContextView>();
    if (!view || !view->GetContext())
        return std::nullopt;
    auto& container = view->GetContext()->Container();
    if (!container.HasBinding<VarnFramework::Economy::EconomyModel>())
        return std::nullopt;
    return container.GetInstance<VarnFramework::Economy::EconomyModel>().NumHints();
}

// Lines go to stderr and to varn.log in the data folder; the previous run's log is kept beside
// it as varn.previous.log, so the file never grows without end.
void InstallLogFile() {
    const std::filesystem::path path = DataFolder() / "varn.log";
    std::error_code error;
    std::filesystem::rename(path, DataFolder() / "varn.previous.log", error);
    SetLogSink(FanOutLogSink({StderrLogSink(), FileLogSink(path)}));
}

// Where the editor keeps its records: the source tree's content/levels/custom/ for a program run
// from its build tree, the data folder's levels/custom/ otherwise (an installed game's content,
// or one named by VARN_CONTENT_DIR, is no place to write).
std::filesystem::path CustomLevelFolder() {
    if (ContentFolderIsSourceTree())
        return ContentFolder() / "levels" / "custom";
    return DataFolder() / "levels" / "custom";
}

// The language files' words for a record that cannot be played back.
constexpr const char* REPLAY_REFUSED_TITLE = "IDS_REPLAY_REFUSED_TITLE";
constexpr const char* REPLAY_REFUSED_TEXT = "IDS_REPLAY_REFUSED_TEXT";

// A record the run cannot play back: the log says why, and the game starts as usual and tells
// the player in a message window.
void RefuseReplay(const std::string& why) {
    LogError("[App] " + why + "; the game starts instead.");
    FrameworkContextInitializer::startMessage = {REPLAY_REFUSED_TITLE, REPLAY_REFUSED_TEXT};
}

// The play record --replay names (a file or a share code), or a varn://replay?record=CODE link;
// none otherwise, and none (refused) when it cannot be read.
std::optional<PlayRecord> ReplayRecord(const AppOptions& options) {
    std::string source = options.replay;
    constexpr std::string_view LINK = "varn://replay?";
    if (source.empty() && options.link.size() > LINK.size() &&
        std::equal(LINK.begin(), LINK.end(), options.link.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
        source = VarnFramework::Utils::URLUtils::GetQueryValue(options.link, "record");
    if (source.empty() && options.replay.empty())
        return std::nullopt;
    try {
        if (source.starts_with("VR") || source.starts_with("VL"))
            return DecodeShareCode(source);
        std::error_code error;
        if (std::filesystem::file_size(source, error) > MAX_PLAY_RECORD_CODE || error)
            throw PlayRecordError(error ? "cannot read the file (" + error.message() + ")"
                                        : "the file is larger than a play record can be");
        std::ifstream in(source, std::ios::binary);
        return ParsePlayRecord(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const PlayRecordError& e) {
        RefuseReplay("--replay " + Printable(source.substr(0, 80)) + ": " + e.what());
        return std::nullopt;
    }
}

// Only the board scene, on the record's level, with the record playing: no framework, so the
// replay stores nothing. False (refused) for a catalogue place the catalogue does not have.
bool SetUpReplay(PlayRecord record, SceneManager& scenes, BoardContent& board) {
    if (const auto& place = record.level.catalogue) {
        auto catalogue = ReadLevelPackCatalogue(ContentFolder() / "levels" / "catalogue.json");
        if (!catalogue.GetLevel(place->first, place->second)) {
            RefuseReplay("--replay: the level catalogue has no pack " +
                         std::to_string(place->first) + ", level " + std::to_string(place->second));
            return false;
        }
        board.levelPacksConfig = std::move(catalogue);
        VarnApi::currentLevel = {place->first, place->second};
    }
    VarnApi::currentSkin = "default";
    Log("[Replay] A play record of version " + Printable(record.version) + ", " +
        std::to_string(record.operations.size()) + " operations.");
    ReplayDriver::record = std::move(record);
    RegisterGameplayScene(scenes, board);
    scenes.LoadScene(GAMEPLAY_SCENE);
    return true;
}

// The game's scenes, from the first one on.
void StartGame(SceneManager& scenes, Display& display, const BoardContent& board) {
    // Every play is recorded in the data folder (board/play_recorder.h).
    PlayRecorder::folder = DataFolder();
    PlayRecorder::version = VARN_VERSION;
    RegisterGameplayScene(scenes, board);
    RegisterGameScenes(scenes, display.graphics(), [&scenes, &display](Scene& scene) {
        BuildPlayScreen(scenes, display.graphics());
        scene.CreateGameObject("DesktopKeys").AddComponent<DesktopKeys>();
    });
    scenes.LoadScene(FIRST_SCENE);
}

// The editor scene and the board scene it plays in; the panel goes into every editor scene.
void SetUpEditor(const AppOptions& options, SceneManager& scenes, const BoardContent& board,
                 ImGuiLayer& panel) {
    RegisterGameplayScene(scenes, board);
    // A played record shows in the colours the editor draws it in.
    VarnApi::currentSkin = "default";
    const LevelEditorSettings settings{.size = options.editorGrid,
                                       .folder = CustomLevelFolder(),
                                       .levelName = options.editorLevel,
                                       .force = options.force};
    Log("[Editor] Records in " + settings.folder.string());
    RegisterEditorScene(scenes, board, settings, EDITOR_PANEL_WIDTH, [&panel](Scene& scene) {
        scene.manager().CreateGameObject("EditorPanel").AddComponent<EditorPanel>(panel);
    });
    scenes.LoadScene(EDITOR_SCENE);
}

}  // namespace

int RunApp(const AppOptions& options) {
    try {
        InstallLogFile();
        if (options.headless) {
            UseHeadlessDrivers();
        } else {
            UseWindowDrivers();
        }
        Log("[App] Content from " + ContentFolder().string());
        if (!options.link.empty()) {
            Log("[App] Opened with the link '" + Printable(options.link) + "'.");
        }
        // Content and options are checked before a window opens: a bad --level ends the run
        // without a window flashing up.
        FrameworkContextInitializer::startLevel = ChooseStartLevel(options);
        FrameworkContext::startDate = options.date;
        std::optional<PlayRecord> replay = ReplayRecord(options);
        BoardContent board = LoadBoardContent(ContentFolder(), false);
        if (options.daily)
            ChooseDailyLevel(options, board);
        Screen::SetSafeAreaInsets(options.safeArea);
        std::unique_ptr<WindowRenderer> window;
        std::unique_ptr<OffscreenRenderer> offscreen;
        if (options.headless) {
            offscreen =
                std::make_unique<OffscreenRenderer>(options.size.width, options.size.height);
        } else {
            window =
                std::make_unique<WindowRenderer>("Varn", options.size.width, options.size.height);
        }
        SdlRenderer& renderer = window ? static_cast<SdlRenderer&>(*window) : *offscreen;
        // Made before the engine: quitting writes the pending saves while the engine goes, and
        // the scenes' sound sources go before the sound does.
        const GamePreferences preferences;
        AudioSystem audio(options.headless ? AudioDriver::Dummy : AudioDriver::Device);
        audio.AddGameClips();
        // The editor's panel draws over every frame; it goes after the engine's scenes.
        std::optional<ImGuiLayer> panel;
        if (options.editor)
            panel.emplace(renderer, window.get());
        Engine engine;
        Display display(engine, renderer);
        // The promotion pictures become textures on the renderer; gone before the engine is.
        const VarnFramework::Utils::ImageCacheSession pictures(renderer, DataFolder());
        board.sprites = &display.graphics().sprites();
        const ColorSymbolSet symbols(renderer);
        board.symbols = &symbols;
        // The settings model brings in the stored switch when the context starts.
        VarnFramework::Settings::ColorSymbolsModel::onForThisRun = options.colorSymbols;
        VarnApi::SetColorSymbols(options.colorSymbols);
        VarnFramework::LocalNotifications::NativeLocalNotificationsService::openedFrom =
            options.notification;
        VarnFramework::DeepLinks::DeepLinksModule::linkForThisRun = options.link;
        if (!options.language.empty())
            VarnFramework::Localization::DeviceLocaleProvider::languageForThisRun =
                options.language;
        if (panel) {
            SetUpEditor(options, engine.scenes(), board, *panel);
        } else if (!replay || !SetUpReplay(std::move(*replay), engine.scenes(), board)) {
            StartGame(engine.scenes(), display, board);
        }
        if (!options.script.empty()) {
            // The script's letter keys do what the window's do.
            HeadlessGame game(
                engine, *offscreen, [&engine](char key) { PassKey(engine, key); },
                [&engine] { return HintCount(engine); });
            return RunScriptedPlay(options.script, options.report, game);
        }
        Run(options, engine, renderer, window.get(), panel ? &*panel : nullptr);
        return 0;
    } catch (const std::exception& e) {
        LogError(std::string("[App] ") + e.what());
        return 1;
    }
}

}  // namespace varn
