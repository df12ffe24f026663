// The interface sounds and the settings window in a running context with the window canvas, on
// the dummy audio driver: what plays is read from the engine's sources and mixer, what is stored
// from the store itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "analytics/analytics_module.h"
#include "board/varn_api.h"
#include "core/log_capture.h"
#include "framework/config_module.h"
#include "framework/preferences.h"
#include "framework/tab_signals.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "framework/window_factory.h"
#include "framework/window_module.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/audio_module.h"
#include "screens/audio_settings_model.h"
#include "screens/audio_test_content.h"
#include "screens/audio_toggle.h"
#include "screens/color_symbols_toggle.h"
#include "screens/settings_button.h"
#include "screens/settings_module.h"
#include "screens/settings_window.h"

namespace VarnFramework::Settings {
namespace {

using platform::GameObject;
using platform::MixerSnapshot;
using Windows::Window;

// The loading overlay's class, as the level lifecycle names it.
class AsyncLoaderWindow final : public Window {};
// An ordinary window, whose showing and hiding do sound, to set against the overlay.
class NoteWindow final : public Window {};

// Does nothing at start-up, so the tests dispatch the first tab and open the first window
// themselves.
struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};
// Analytics is included because one test reads the window's show event from the file it writes.
class SettingsContext final : public Context::VarnContext<NoStartUp> {
  protected:
    void AddModules() override {
        Add<Config::ConfigModule>();
        Add<Windows::WindowModule>();
        Add<SettingsModule>();
        Add<Audio::AudioModule>();
        Add<Analytics::AnalyticsModule>();
    }
};

// Makes a child with a rectangle and an image, the components that a switch's background and
// button fields point at.
GameObject& Element(GameObject& parent, const char* name) {
    GameObject& object = parent.manager().CreateGameObject(name, &parent.transform());
    object.AddComponent<platform::RectTransform>().sizeDelta = {200, 100};
    object.AddComponent<platform::Image>();
    return object;
}

// Builds a switch as a row with a knob inside. T is the switch's own component and holds a pointer
// to the VarnToggle on the same row, so both live and go together.
template <class T>
void AddSwitch(GameObject& window, const char* name) {
    GameObject& row = Element(window, name);
    GameObject& knob = Element(row, "Knob");
    knob.GetComponent<platform::RectTransform>()->anchoredPosition.x = -50;
    auto& toggle = row.AddComponent<VarnToggle>();
    toggle.background = row.GetComponent<platform::Image>();
    toggle.button = knob.GetComponent<platform::RectTransform>();
    // The state shown is to follow the model, which the tests check after each click, and not a
    // flip by the toggle itself.
    toggle.toggleOnClick = false;
    row.AddComponent<T>().toggle = &toggle;
}

// A template for windows whose content does not matter to the tests: only the type T tells them
// apart.
template <class T>
Windows::WindowTemplate Plain(const char* name) {
    return Windows::MakeWindowTemplate<T>(name, [](GameObject& window) {
        window.AddComponent<platform::RectTransform>().sizeDelta = {600, 400};
        window.AddComponent<platform::Image>();
        window.AddComponent<T>();
    });
}

// The main scene's window canvas, fade and factory, a settings button, and the context.
class SettingsTest : public ::testing::Test {
  protected:
    // The members, data among them, exist by now, and no context does yet. Setting the variable
    // here makes the analytics file land in this test's own folder.
    SettingsTest() { setenv("VARN_DATA_DIR", data.c_str(), 1); }
    ~SettingsTest() override {
        unsetenv("VARN_DATA_DIR");
        // The board's audio set-up outlives the fixture, so it is reset here, while the audio
        // system and the other members still exist.
        VarnApi::InitAudio({});
    }

    // Kept out of the constructor so that a test can first put values into the store, as if left
    // by an earlier run.
    void StartContext() {
        platform::Screen::SetSize({1080, 1920});
        world.scenes.RegisterScene("Main", [this](platform::Scene&) { Build(); });
        world.scenes.LoadScene("Main");
        // The step lets the scene and its context come up; the container is looked up only after
        // it.
        world.Step();
        container = &world.scenes.FindObjectOfType<VarnContextView<SettingsContext>>()
                         ->GetContext()
                         ->Container();
    }

    void Build() {
        GameObject& canvas = world.scenes.CreateGameObject("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        settingsButton = &Element(canvas, "SettingsButton").AddComponent<Home::SettingsButton>();
        GameObject& windows = world.scenes.CreateGameObject("WindowCanvas", &canvas.transform());
        windows.AddComponent<platform::RectTransform>().Stretch();
        windows.AddComponent<Windows::WindowCanvas>();
        GameObject& fade = Element(windows, "Fade");
        fade.AddComponent<Windows::WindowFade>();
        auto& factory =
            world.scenes.CreateGameObject("Factory").AddComponent<Windows::WindowFactory>();
        factory.windowTemplates = {Windows::MakeWindowTemplate<SettingsWindow>(
                                       "Settings",
                                       [](GameObject& window) {
                                           window.AddComponent<platform::RectTransform>();
                                           window.AddComponent<SettingsWindow>();
                                           AddSwitch<SfxToggle>(window, "Sfx");
                                           AddSwitch<MusicToggle>(window, "Music");
                                           AddSwitch<ColorSymbolsToggle>(window, "Symbols");
                                       }),
                                   Plain<AsyncLoaderWindow>("Loader"), Plain<NoteWindow>("Note")};
        // Added last, when the canvas, fade, factory and button are already in the scene.
        world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<SettingsContext>>();
    }

    template <class T>
    T& Get() {
        return container->GetInstance<T>();
    }
    // Looks in the scene, not in the container, and gives null when no such object exists, as
    // after a window was hidden and destroyed.
    template <class T>
    T* Find() {
        return world.scenes.FindObjectOfType<T>();
    }
    // Counts from the start of the test, so expected numbers add up over its steps. The closing
    // quote in the prefix keeps a clip whose name merely begins the same way from being counted.
    int Played(const std::string& clip) const {
        int count = 0;
        for (const LogLine& line : log.Lines())
            count += line.level == LogLevel::Debug &&
                     line.message.starts_with("[Audio] Playing '" + clip + "'");
        return count;
    }
    // Gives "absent" for a key never written, which a default value would hide. The stored value
    // must be a 32-bit integer, or std::get throws.
    std::string Stored(const char* key) const {
        const auto value = preferences.store.Get(key);
        return value ? std::to_string(std::get<int32_t>(*value)) : "absent";
    }

    // The order matters: content needs audio, and data needs content. Members are destroyed in
    // reverse, so the world and its objects go before the audio system and the preferences.
    Storage::ScopedPreferences preferences;
    platform::AudioSystem audio{platform::AudioDriver::Dummy};
    Audio::TestAudioContent content{audio};
    TestWorld world;
    LogCapture log;
    const std::filesystem::path data = content.folder.Path() / "data";
    Context::InjectionContainer* container = nullptr;
    Home::SettingsButton* settingsButton = nullptr;
};

TEST_F(SettingsTest, ShowingAndHidingAWindowEachSoundButTheLoadingOverlayNever) {
    StartContext();
    auto& factory = Get<Windows::WindowFactory>();
    auto& windows = Get<Windows::WindowModel>();
    Window* note = factory.CreateWindow<NoteWindow>().Instance();
    windows.Show(*note);
    EXPECT_EQ(Played("Whoosh"), 1);
    windows.Hide(note);
    // One sound for showing and one for hiding.
    EXPECT_EQ(Played("Whoosh"), 2);

    Window* loader = factory.CreateWindow<AsyncLoaderWindow>().Instance();
    windows.Show(*loader);
    // Thirty frames after showing and again after hiding give a late sound time to appear in the
    // log.
    world.Step(30);
    windows.Hide(loader);
    world.Step(30);
    // Still the two sounds of the note window: the overlay added none.
    EXPECT_EQ(Played("Whoosh"), 2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Debug, "Playing 'Whoosh' on the effects group, heard at 0.60"));
}

TEST_F(SettingsTest, TheFirstTabShownIsSilentAndEveryLaterChangeSounds) {
    StartContext();
    auto& showing = Get<Tabs::TabShowingSignal>();
    showing.Dispatch(Tabs::TabType::Gameplay);  // the start-up's own screen
    EXPECT_EQ(Played("Swish"), 0);
    showing.Dispatch(Tabs::TabType::LevelPacks);
    showing.Dispatch(Tabs::TabType::Gameplay);
    // Both later changes sound, the return to the first tab included.
    EXPECT_EQ(Played("Swish"), 2);
}

// Effects on and music off from an earlier run: the window shows just that, and a click on the
// music switch stores it at once, brings the music back and shows both stored states.
TEST_F(SettingsTest, TheWindowShowsTheStoredSwitchesAndAClickStoresTheChange) {
    // Written before StartContext, so the audio settings start from it. The effects key is left
    // out, which must read as on.
    preferences.store.SetInt("VarnFramework.Audio.MusicEnabled", 0);
    StartContext();
    settingsButton->OnPointerClick({});
    world.Step(30);
    ASSERT_NE(Find<SettingsWindow>(), nullptr);
    EXPECT_EQ(Played("Whoosh"), 1);
    EXPECT_EQ(Played("Tick"), 1);  // the button's click
    std::stringstream events;
    // Reads the whole event file into the string stream; the temporary file stream lives until the
    // end of this statement.
    events << std::ifstream(data / "analytics.jsonl").rdbuf();
    EXPECT_NE(events.str().find(R"("name":"SettingsWindowShow")"), std::string::npos);
    SfxToggle& sfx = *Find<SfxToggle>();
    MusicToggle& music = *Find<MusicToggle>();
    EXPECT_TRUE(sfx.IsActive());
    EXPECT_FALSE(music.IsActive());

    music.OnPointerClick({});
    EXPECT_EQ(Stored("VarnFramework.Audio.MusicEnabled"), "1");
    // A click stores its own switch only: the effects are on by default and their key is still
    // unwritten.
    EXPECT_EQ(Stored("VarnFramework.Audio.SfxEnabled"), "absent");
    EXPECT_TRUE(music.IsActive());
    EXPECT_TRUE(sfx.IsActive());
    // A few frames let the mixer reach the new snapshot, where both groups are at full level.
    world.Step(6);
    EXPECT_EQ(audio.GetMixer().Current(), (MixerSnapshot{.effects = 1, .music = 1}));

    sfx.OnPointerClick({});
    EXPECT_EQ(Stored("VarnFramework.Audio.SfxEnabled"), "0");
    EXPECT_FALSE(sfx.IsActive());
    // Turning the effects off must leave the music switch as it was.
    EXPECT_TRUE(music.IsActive());
}

// A change made elsewhere (an earlier window, or code) shows on a switch opened later, and a
// window that went stops listening to the model.
TEST_F(SettingsTest, SwitchesFollowTheModelWhileTheyLive) {
    StartContext();
    settingsButton->OnPointerClick({});
    world.Step(30);
    MusicToggle& music = *Find<MusicToggle>();
    // Changed through the model and not by a click, so the open switch has to hear of it to show
    // off.
    Get<Audio::AudioSettingsModel>().ToggleMusic();
    EXPECT_FALSE(music.IsActive());
    // Names no window: the settings window is the one showing. The steps after it leave time for
    // the hiding to finish and the window to be destroyed.
    Get<Windows::WindowModel>().Hide();
    world.Step(60);
    EXPECT_EQ(Find<SettingsWindow>(), nullptr);
    Get<Audio::AudioSettingsModel>().ToggleSfx();  // nobody listens: nothing may break

    settingsButton->OnPointerClick({});
    world.Step(30);
    // The new window must pick up both changes: the music turned off while the first window was
    // open, and the effects turned off while none was.
    EXPECT_FALSE(Find<SfxToggle>()->IsActive());
    EXPECT_FALSE(Find<MusicToggle>()->IsActive());
}

// Symbols switched on in an earlier run: the board has them from the start, the window shows the
// switch on, and a click stores off and takes them off the board at once.
TEST_F(SettingsTest, TheColourSymbolsSwitchStartsTheBoardFromTheStoreAndStoresAClick) {
    preferences.store.SetInt("Accessibility.ColorSymbols", 1);
    // The board is switched off by hand first, so finding the symbols on after the start proves
    // that the stored value was applied.
    VarnApi::SetColorSymbols(false);
    StartContext();
    EXPECT_TRUE(VarnApi::ColorSymbols());
    settingsButton->OnPointerClick({});
    world.Step(30);
    ColorSymbolsToggle& symbols = *Find<ColorSymbolsToggle>();
    EXPECT_TRUE(symbols.IsActive());

    symbols.OnPointerClick({});
    // Switching off stores 0 and does not remove the key.
    EXPECT_EQ(Stored("Accessibility.ColorSymbols"), "0");
    EXPECT_FALSE(VarnApi::ColorSymbols());
    EXPECT_FALSE(symbols.IsActive());
    EXPECT_TRUE(Find<SfxToggle>()->IsActive()) << "the sound switches are not touched";

    symbols.OnPointerClick({});
    EXPECT_EQ(Stored("Accessibility.ColorSymbols"), "1");
    EXPECT_TRUE(VarnApi::ColorSymbols());
    EXPECT_TRUE(symbols.IsActive());
    // The board's flag outlives the test, so it is put back to off for the tests that follow.
    VarnApi::SetColorSymbols(false);
}

}  // namespace
}  // namespace VarnFramework::Settings
