// The game as a player meets it, headless: the consent screen on a first start, the main scene
// after accepting, and straight to the main scene on the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/varn/framework_context.h"
#include "apps/varn/game_preferences.h"
#include "apps/varn/game_scenes.h"
#include "apps/varn/test_data_folder.h"
#include "apps/varn/test_game_run.h"
#include "board/gameplay_scene.h"
#include "core/content_folder.h"
#include "economy/economy_model.h"
#include "engagement/cross_promo_model.h"
#include "engagement/test_promo_world.h"
#include "framework/close_window_button.h"
#include "framework/config_model.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"
#include "framework/singleton.h"
#include "framework/url_utils.h"
#include "framework/window_factory.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_driver.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/storage/sqlite_preference_store.h"
#include "platform/ui/display.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_traversal.h"
#include "screens/audio_toggle.h"
#include "screens/rater_service.h"

namespace varn {
namespace {

// Stands in for the device's browser and store: keeps the addresses it is asked to open.
struct RecordingOpener final : platform::IUrlOpener {
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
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

// Draws the frames as the game does and notes every text on screen at each drawing.
struct DrawnTexts final : platform::IFrameRenderer {
    explicit DrawnTexts(GameRun& run) : run(run) { run.driver.engine().SetRenderer(this); }
    ~DrawnTexts() override { run.driver.engine().SetRenderer(&run.display); }
    void RenderFrame() override {
        run.display.RenderFrame();
        std::vector<std::string>& texts = frames.emplace_back();
        platform::VisitGraphics(run.driver.scenes(), [&](const platform::UiVisit& visit) {
            const auto* text = dynamic_cast<const platform::Text*>(&visit.graphic);
            if (text && !text->text.empty() && visit.alpha > 0 && text->color.a > 0)
                texts.push_back(text->text);
        });
    }
    GameRun& run;
    std::vector<std::vector<std::string>> frames;
};

// From the very first picture on, every text on screen is in the player's language: a screen is
// never drawn before its words are put in, on a first start, on a later one, or after accepting.
TEST_F(GameTest, NoDrawnFrameShowsATextKey) {
    const struct {
        const char* name;
        bool accepted;
        bool accept;
    } cases[] = {
        {"first start", false, false},
        {"later start", true, false},
        {"accepting", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestDataFolder folder;
        GameRun run({}, c.accepted, 0);
        DrawnTexts drawn(run);
        run.driver.StepFrames(2);
        if (c.accept) {
            run.TapOn("AcceptButton");
            ASSERT_EQ(run.Scene(), MAIN_SCENE);
        }
        run.driver.StepFrames(4);
        ASSERT_GE(drawn.frames.size(), 6u);
        bool sawWords = false;
        for (std::size_t frame = 0; frame < drawn.frames.size(); ++frame) {
            for (const std::string& text : drawn.frames[frame]) {
                EXPECT_FALSE(text.starts_with("IDS_")) << "frame " << frame + 1 << ": " << text;
                sawWords = true;
            }
        }
        EXPECT_TRUE(sawWords) << "the screens drawn show texts";
    }
}

// The first frame, drawn before the start has chosen its screen, is the game's background colour
// from edge to edge, not a black flash.
TEST_F(GameTest, TheFirstFrameIsTheGamesBackground) {
    GameRun run({}, true, 1);
    const platform::Bitmap frame = run.renderer.ReadPixels();
    const platform::Pixel background{0x1c, 0x20, 0x30, 0xff};
    for (const auto& [x, y] : {std::pair{0, 0}, {WIDTH / 2, HEIGHT / 2}, {WIDTH - 1, HEIGHT - 1}})
        EXPECT_EQ(frame.At(x, y), background) << x << ", " << y;
}

// A plain window with a close button, built into the game for this test only.
class NoteWindow final : public VarnFramework::Windows::Window {};

TEST_F(GameTest, TheContextLivesOnThroughLevelLoadsAndStillServesNewViews) {
    using namespace VarnFramework::Windows;
    auto& builtIn = ResourceWindowTemplates();
    builtIn.push_back(MakeWindowTemplate<NoteWindow>("Note", [](platform::GameObject& note) {
        note.AddComponent<platform::RectTransform>().sizeDelta = {800, 600};
        note.AddComponent<platform::Image>();
        note.AddComponent<NoteWindow>();
        platform::GameObject& close = note.manager().CreateGameObject("Close", &note.transform());
        close.AddComponent<platform::RectTransform>().sizeDelta = {200, 200};
        close.AddComponent<platform::Image>();
        close.AddComponent<CloseWindowButton>();
    }));
    GameRun run({}, true);
    // A board scene as the game's is loaded: anew for every level, in single mode.
    run.driver.RegisterScene(GAMEPLAY_SCENE, [&run](platform::Scene&) {
        run.driver.scenes().CreateGameObject("GameplayCamera").AddComponent<platform::Camera>();
    });
    auto context = [&run] {
        auto* view = run.driver.FindObjectOfType<FrameworkContextView>();
        return view ? view->GetContext() : nullptr;
    };
    ASSERT_NE(context(), nullptr);
    using Analytics = VarnFramework::Analytics::IAnalyticsService;
    const auto* config = &context()->Container().GetInstance<VarnFramework::Config::ConfigModel>();
    const auto* analytics = &context()->Container().GetInstance<Analytics>();

    for (int load = 0; load < 2; ++load) {
        run.driver.scenes().LoadScene(GAMEPLAY_SCENE);
        run.driver.StepFrames(2);
        EXPECT_EQ(run.Scene(), GAMEPLAY_SCENE);
    }
    ASSERT_NE(context(), nullptr);
    EXPECT_EQ(&context()->Container().GetInstance<VarnFramework::Config::ConfigModel>(), config);
    EXPECT_EQ(&context()->Container().GetInstance<Analytics>(), analytics);
    auto& windows = context()->Container().GetInstance<WindowModel>();
    WindowFactoryData<NoteWindow> note =
        run.driver.FindObjectOfType<WindowFactory>()->CreateWindow<NoteWindow>();
    note.Show();
    run.driver.StepSeconds(0.5);
    EXPECT_EQ(windows.GetTop(), note.Instance());
    run.TapOn("Close");  // a view made after the loads, served by its mediator
    EXPECT_EQ(windows.GetTop(), nullptr);
    std::erase_if(builtIn,
                  [](const WindowTemplate& entry) { return entry.type == typeid(NoteWindow); });
}

// The player's sound settings, switched in the settings window where it is drawn, are heard at
// once, kept in the store and heard the same on the next start.
TEST_F(GameTest, TheSoundSwitchesChangeWhatIsHeardAndStayChangedAfterARestart) {
    using platform::MixerSnapshot;
    {
        GameRun run({}, true);
        platform::Mixer& mixer = run.audio.GetMixer();
        EXPECT_EQ(mixer.Current(), (MixerSnapshot{.effects = 1, .music = 1}));
        run.TapOn("TabToggle:LevelPacks");  // the home screen holds the settings button
        run.driver.StepSeconds(0.5);
        run.TapOn("SettingsButton");
        run.driver.StepSeconds(0.5);
        run.TapOn("MusicToggle");
        run.driver.StepSeconds(0.2);
        EXPECT_EQ(mixer.Current(), (MixerSnapshot{.effects = 1, .music = 0}));
        run.TapOn("SfxToggle");
        run.driver.StepSeconds(0.2);
        EXPECT_EQ(mixer.Current(), (MixerSnapshot{.effects = 0, .music = 0}));
    }
    {
        const auto store = platform::SqlitePreferenceStore::Open(data.Path() / "preferences.db");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Get("VarnFramework.Audio.SfxEnabled"), platform::PreferenceValue{0});
        EXPECT_EQ(store->Get("VarnFramework.Audio.MusicEnabled"), platform::PreferenceValue{0});
    }
    GameRun again;
    EXPECT_EQ(again.audio.GetMixer().Current(), (MixerSnapshot{.effects = 0, .music = 0}));
    again.TapOn("TabToggle:LevelPacks");
    again.driver.StepSeconds(0.5);
    again.TapOn("SettingsButton");
    again.driver.StepSeconds(0.5);
    for (const char* name : {"SfxToggle", "MusicToggle"}) {
        platform::GameObject* toggle = again.driver.Find(name);
        ASSERT_NE(toggle, nullptr) << name;
        EXPECT_FALSE(toggle->GetComponent<VarnFramework::Settings::AudioToggle>()->IsActive())
            << name;
    }
}

// A window on its way out is still drawn for its 0.3 s exit, but its switches are no longer
// pressed: a tap where one is drawn then changes nothing, in the mixer or in the store.
TEST_F(GameTest, AClosingWindowTakesNoPressDuringItsExit) {
    using platform::MixerSnapshot;
    {
        GameRun run({}, true);
        run.TapOn("TabToggle:LevelPacks");
        run.driver.StepSeconds(0.5);
        run.TapOn("SettingsButton");
        run.driver.StepSeconds(0.5);
        run.TapOn("Close");
        run.driver.StepFrames(1);
        ASSERT_NE(run.driver.Find("SettingsWindow"), nullptr);  // still leaving
        const platform::RectF drawn =
            run.driver.Find("MusicToggle")->GetComponent<platform::RectTransform>()->ScreenRect();
        ASSERT_GT(drawn.y, 0);  // still on the screen
        ASSERT_LT(drawn.MaxY(), HEIGHT);
        run.TapOn("MusicToggle");
        run.driver.StepSeconds(0.5);
        EXPECT_EQ(run.driver.Find("SettingsWindow"), nullptr);
        EXPECT_EQ(run.audio.GetMixer().Current(), (MixerSnapshot{.effects = 1, .music = 1}));
    }
    const auto store = platform::SqlitePreferenceStore::Open(data.Path() / "preferences.db");
    ASSERT_NE(store, nullptr);
    EXPECT_NE(store->Get("VarnFramework.Audio.MusicEnabled"), platform::PreferenceValue{0});
}

// The back key on the gameplay screen asks before quitting; quitting from the window ends the run,
// and a save still waiting for its second is in the store afterwards.
TEST_F(GameTest, QuittingFromTheQuitWindowEndsTheRunWithEverySaveWritten) {
    {
        GameRun run({}, true);
        run.driver.StepSeconds(2);  // the start-up saves are written
        auto* view = run.driver.FindObjectOfType<FrameworkContextView>();
        ASSERT_NE(view, nullptr);
        auto& economy =
            view->GetContext()->Container().GetInstance<VarnFramework::Economy::EconomyModel>();
        economy.AddHints(4);  // written one second later
        run.driver.engine().input().BackKey();
        run.driver.StepSeconds(0.5);
        ASSERT_NE(run.driver.Find("QuitGameWindow"), nullptr);
        run.TapOn("Quit");
        EXPECT_TRUE(run.driver.engine().quitRequested());
    }
    const auto store = platform::SqlitePreferenceStore::Open(data.Path() / "preferences.db");
    ASSERT_NE(store, nullptr);
    const auto saved = store->Get("Economy.Save");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(nlohmann::json::parse(std::get<std::string>(*saved))["hints"], 5);
}

// Elsewhere the back key belongs to the tab bar, and an open window takes it first.
TEST_F(GameTest, TheBackKeyOpensTheQuitWindowOnlyOnTheGameplayScreen) {
    GameRun run({}, true);
    run.TapOn("TabToggle:LevelPacks");
    run.driver.StepSeconds(0.6);
    run.driver.engine().input().BackKey();
    run.driver.StepSeconds(0.6);
    EXPECT_EQ(run.driver.Find("QuitGameWindow"), nullptr);
    run.driver.engine().input().BackKey();  // now on the gameplay screen
    run.driver.StepSeconds(0.5);
    ASSERT_NE(run.driver.Find("QuitGameWindow"), nullptr);
    run.driver.engine().input().BackKey();  // closes the window rather than opening another
    run.driver.StepSeconds(0.5);
    EXPECT_EQ(run.driver.Find("QuitGameWindow"), nullptr);
    EXPECT_FALSE(run.driver.engine().quitRequested());
}

// The rating prompt's rate button, pressed where it is drawn, opens the game's store address,
// closes the prompt, logs the click and is remembered in the store.
TEST_F(GameTest, TheRateButtonOpensTheStoreAndIsRemembered) {
    RecordingOpener opener;
    VarnFramework::Utils::SetGameUrlOpener(&opener);
    {
        GameRun run({}, true);
        auto* view = run.driver.FindObjectOfType<FrameworkContextView>();
        ASSERT_NE(view, nullptr);
        view->GetContext()
            ->Container()
            .GetInstance<VarnFramework::Rater::IRaterService>()
            .ShowRater();
        run.driver.StepSeconds(0.5);
        ASSERT_NE(run.driver.Find("RaterWindow"), nullptr);
        run.TapOn("Rate");
        run.driver.StepSeconds(0.5);
        EXPECT_EQ(run.driver.Find("RaterWindow"), nullptr);
    }
    VarnFramework::Utils::SetGameUrlOpener(nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"market://details?id=games.varn.puzzle"});
    EXPECT_NE(Analytics().find("\"RateClick\""), std::string::npos);
    const auto store = platform::SqlitePreferenceStore::Open(data.Path() / "preferences.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Get("Rater.RateClicked"), platform::PreferenceValue{1});
}

// A promotion listed by the configuration, its pictures served by a loopback server: regaining
// focus shows the promotion window; a tap where its picture is drawn opens the game's link and
// closes nothing but is remembered in the store, so the next start loads no picture of it.
TEST_F(GameTest, ThePromotionWindowOpensTheGameWhereItsPictureIsDrawn) {
    VarnFramework::CrossPromo::TestPictureServer server;
    const TestFolder content;
    std::filesystem::copy(VARN_SOURCE_CONTENT_DIR, content.Path(),
                          std::filesystem::copy_options::recursive);
    std::ofstream(content.Path() / "config" / "cross_promo_config.json")
        << R"({"class":"CrossPromoConfig","minLevelsCompleted":0,"enabledPlacements":[0],
               "datas":[{"gameName":"orrin","url":"https://example.com/orrin","weight":1,
                         "interstitial":{"imageUrl":")"
        << server.Url("/orrin/big.png") << R"("},"banner":{"imageUrl":")"
        << server.Url("/orrin/banner.png") << R"("}}]})";
    setenv("VARN_CONTENT_DIR", content.Path().c_str(), 1);
    RecordingOpener opener;
    VarnFramework::Utils::SetGameUrlOpener(&opener);
    {
        GameRun run({}, true);
        auto& promo = run.driver.FindObjectOfType<FrameworkContextView>()
                          ->GetContext()
                          ->Container()
                          .GetInstance<VarnFramework::CrossPromo::CrossPromoModel>();
        for (int i = 0;
             i < 300 && !promo.CanShow(VarnFramework::CrossPromo::CrossPromoPlacement::Market);
             ++i) {
            run.driver.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        run.driver.engine().scenes().SendApplicationFocus(true);
        run.driver.StepSeconds(0.5);
        ASSERT_NE(run.driver.Find("CrossPromoWindow"), nullptr);
        run.TapOn("CrossPromoPicture");
        run.driver.StepSeconds(0.5);
    }
    VarnFramework::Utils::SetGameUrlOpener(nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/orrin"});
    {
        const auto store = platform::SqlitePreferenceStore::Open(data.Path() / "preferences.db");
        ASSERT_NE(store, nullptr);
        const std::string saved = store->GetString("CrossPromo.Save");
        EXPECT_NE(saved.find(R"("clickedGameNames":["orrin"])"), std::string::npos) << saved;
    }
    {
        GameRun next({}, true);
        next.driver.StepSeconds(0.5);
    }
    EXPECT_EQ(server.Requests("/orrin/big.png"), 1);
    EXPECT_EQ(server.Requests("/orrin/banner.png"), 1);
    unsetenv("VARN_CONTENT_DIR");
}

// The shipped daily bonus over nine days of the device's clock: nothing on the first start, one
// claim a day through the drawn claim button for the configured days, then nothing more. What was
// granted is read from the store.
TEST_F(GameTest, TheDailyBonusIsClaimedOnceADayForItsDaysAndThenNoMore) {
    std::ifstream configFile(ContentFolder() / "config" / "daily_bonus_config.json");
    const auto config = nlohmann::json::parse(configFile);
    const int days = config.at("totalDays");
    int offered = 1;  // the first start's hint
    for (int d = 0; d < days; ++d)
        offered += config.at("rewards").at(d).at("hintsAmount").get<int>();
    // 28 December, 10 o'clock local time, and on past the year's end.
    const auto firstMorning = platform::FromLocalTime({2026, 12, 28, 0, 10, 0, 0});
    ASSERT_TRUE(firstMorning);
    for (int day = 0; day <= days + 1; ++day) {
        SCOPED_TRACE(day);
        FrameworkContext::startDate = *firstMorning + std::chrono::hours{24 * day};
        GameRun run({}, true);
        run.driver.StepSeconds(1.0);
        const bool due = day >= 1 && day <= days;
        ASSERT_EQ(run.driver.Find("DailyBonusWindow") != nullptr, due);
        if (!due)
            continue;
        run.TapOn("Claim");
        run.driver.StepSeconds(1.2);  // the window goes, the economy's save is written
        EXPECT_EQ(run.driver.Find("DailyBonusWindow"), nullptr);
    }
    FrameworkContext::startDate.reset();
    const auto store = platform::SqlitePreferenceStore::Open(data.Path() / "preferences.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Get("DailyBonus.ClaimedDay"), platform::PreferenceValue{days});
    const auto economy = store->Get("Economy.Save");
    ASSERT_TRUE(economy);
    EXPECT_EQ(nlohmann::json::parse(std::get<std::string>(*economy)).at("hints"), offered);
}

}  // namespace
}  // namespace varn
