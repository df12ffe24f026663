// The marketplace in a running context over a three-skin catalogue: the skin buttons, the skin
// toggle through the economy (its stored record read from the store itself), the skin pictures
// drawn from the skins asset and the framework camera's background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/varn_api.h"
#include "core/log_capture.h"
#include "economy/color_config_container.h"
#include "economy/economy_model.h"
#include "economy/set_varn_api_current_skin_command.h"
#include "framework/preferences.h"
#include "framework/tab_signals.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/marketplace_camera.h"
#include "screens/marketplace_module.h"
#include "screens/marketplace_skin_button.h"
#include "screens/marketplace_skin_pictures.h"

namespace VarnFramework::Marketplace {
namespace {

using platform::Color;
using platform::GameObject;

// The skin the board has been given each time the level would have restarted.
std::vector<std::string> restartsInSkin;
// Takes the place of the level restart and notes the skin that VarnApi holds when it runs.
class RecordRestartCommand final : public Context::VarnCommand {
  public:
    void Execute() override { restartsInSkin.push_back(VarnApi::currentSkin); }
};

// The context is bound to these two objects, so a test can change them while it runs. They outlive
// each test, and the fixture's constructor fills their lists again.
Economy::EconomyConfig catalogue;
Economy::ColorConfigContainer schemes;

// The schemes differ in name alone. Pictures are matched by name, so equal colours do not merge
// them.
ColorConfig Scheme(const std::string& name) {
    const platform::Color grey{0.2f, 0.2f, 0.2f, 1};
    return {name, {platform::Color{1, 0, 0, 1}}, grey, grey, {}, {}};
}

// Supplies the economy and tab bindings that the marketplace's injections need, without the full
// modules.
class EconomyForTest final : public Context::ContextModule {
  public:
    void MapBindings() override {
        injectionBinder->BindValue(catalogue);
        injectionBinder->BindValue(schemes);
        injectionBinder->Bind<Economy::EconomyModel>();
        injectionBinder->Bind<Tabs::TabShowingSignal>();
        // Bound ahead of the recorder, which reads the current skin that this command sets.
        BindSignalToCommand<Economy::ActiveSkinChangedSignal,
                            Economy::SetVarnApiCurrentSkinCommand>();
        BindSignalToCommand<Economy::ActiveSkinChangedSignal, RecordRestartCommand>();
    }
};

struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};
// The economy module is added first because the marketplace builds on its bindings.
class MarketplaceContext final : public Context::VarnContext<NoStartUp> {
  protected:
    void AddModules() override {
        Add<EconomyForTest>();
        Add<MarketplaceModule>();
    }
};

// Lighter than black in each colour channel, so a darkening can be measured; the camera test
// follows blue from 0.4 to 0.
constexpr Color START{0.2f, 0.3f, 0.4f, 1};

// A test calls Start once to build the scene and its context, then presses buttons or dispatches
// signals and checks what the views show. The raw pointers are filled by Start and belong to the
// world's objects.
class MarketplaceTest : public ::testing::Test {
  protected:
    // Resets the state that tests share: the two assets, the recorded restarts and VarnApi's
    // statics. The destructor sets the level to {-1, -1}, so the one used here does not reach
    // later tests.
    MarketplaceTest() {
        catalogue.skinItems = {{"default", "default"}, {"ocean", "ocean"}, {"forest", "forest"}};
        schemes.colorConfigs = {Scheme("default"), Scheme("ocean"), Scheme("forest")};
        restartsInSkin.clear();
        VarnApi::currentLevel = {0, 0};
        VarnApi::currentSkin.clear();
    }
    ~MarketplaceTest() override { VarnApi::currentLevel = {-1, -1}; }

    // `buttons` skin buttons under one parent, the camera, the skin pictures if asked for, the
    // context.
    void Start(int buttons, bool withPictures = false) {
        // This only registers the builder; LoadScene below runs it, which then fills camera,
        // pictures and buttons.
        world.scenes.RegisterScene("Main", [this, buttons, withPictures](platform::Scene&) {
            GameObject& canvas = world.scenes.CreateGameObject("Canvas");
            canvas.AddComponent<platform::RectTransform>();
            canvas.AddComponent<platform::Canvas>();
            platform::Image& backdrop = canvas.AddComponent<platform::Image>();
            // FrameworkCamera::Awake keeps this colour as the one to return to.
            backdrop.color = START;
            camera = &canvas.AddComponent<FrameworkCamera>();
            camera->background = &backdrop;
            GameObject& list = world.scenes.CreateGameObject("List", &canvas.transform());
            list.AddComponent<platform::RectTransform>();
            for (int i = 0; i < buttons; ++i)
                AddButton(list);
            if (withPictures)
                pictures = &world.scenes.CreateGameObject("SkinPictures")
                                .AddComponent<SkinPictures>(renderer);
            // Created last, since MapBindings searches the scene for the skin pictures when the
            // context starts.
            world.scenes.CreateGameObject("Context")
                .AddComponent<VarnContextView<MarketplaceContext>>();
        });
        world.scenes.LoadScene("Main");
        world.Step();
        container = &world.scenes.FindObjectOfType<VarnContextView<MarketplaceContext>>()
                         ->GetContext()
                         ->Container();
    }

    // Cards are added as siblings under one list, so the order of the calls gives each button its
    // catalogue index: the second call makes the button for entry 1.
    void AddButton(GameObject& list) {
        GameObject& card = world.scenes.CreateGameObject("Card", &list.transform());
        card.AddComponent<platform::RectTransform>();
        GameObject& picture = world.scenes.CreateGameObject("Picture", &card.transform());
        picture.AddComponent<platform::RectTransform>();
        GameObject& track = world.scenes.CreateGameObject("Switch", &card.transform());
        track.AddComponent<platform::RectTransform>();
        GameObject& knob = world.scenes.CreateGameObject("Knob", &track.transform());
        auto& toggle = track.AddComponent<VarnToggle>();
        toggle.background = &track.AddComponent<platform::Image>();
        toggle.button = &knob.AddComponent<platform::RectTransform>();
        // The switch is to move through the mediator's Refresh, so that it shows the economy's
        // state.
        toggle.toggleOnClick = false;
        auto& button = card.AddComponent<SkinShopItemButton>();
        button.skinBackground = &picture.AddComponent<platform::Image>();
        button.activeToggle = &toggle;
        buttons.push_back(&button);
    }

    // Calls the click handler directly, without a pointer position or hit test, then runs one
    // frame.
    void Press(int index) {
        buttons[index]->OnPointerClick({});
        world.Step();
    }
    // The buttons' names, and which of them show their switch on.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SkinShopItemButton* button : buttons)
            names.push_back(button->ButtonName());
        return names;
    }
    std::vector<bool> Switches() const {
        std::vector<bool> on;
        for (const SkinShopItemButton* button : buttons)
            on.push_back(button->activeToggle->IsActive());
        return on;
    }
    // Gives an empty string while nothing has been saved, so a search in it then fails.
    std::string StoredSave() const {
        return Storage::Preferences().GetString(Economy::EconomyModel::SAVE_KEY, "");
    }

    // Members are destroyed in reverse order, so the world and its objects go before the renderer
    // and these preferences.
    Storage::ScopedPreferences preferences;
    platform::OffscreenRenderer renderer{8, 8};  // outlives the world's pictures
    TestWorld world;
    LogCapture log;
    Context::InjectionContainer* container = nullptr;
    FrameworkCamera* camera = nullptr;
    SkinPictures* pictures = nullptr;
    std::vector<SkinShopItemButton*> buttons;
};

// With nothing stored, the economy starts on "default" with all three skins unlocked, so the
// switches are visible and only the first is on.
TEST_F(MarketplaceTest, EachButtonShowsItsCatalogueSkinAndOnlyTheActiveOneIsOn) {
    Start(3);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"SkinShopItemButton:default", "SkinShopItemButton:ocean",
                                        "SkinShopItemButton:forest"}));
    EXPECT_EQ(Switches(), (std::vector<bool>{true, false, false}));
    for (const SkinShopItemButton* button : buttons)
        EXPECT_TRUE(button->activeToggle->gameObject().activeSelf()) << "every skin is owned";
}

TEST_F(MarketplaceTest, PressingASkinPlaysInItAndPressingItAgainGoesBackToTheDefault) {
    Start(3);
    restartsInSkin.clear();  // the stored skin's announcement at start-up

    Press(1);
    EXPECT_EQ(Switches(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(restartsInSkin, (std::vector<std::string>{"ocean"}));
    // 70 frames at 60 a second are about 1.17 s, just past the delay.
    world.Step(70);  // the save is written a second after it is asked for
    EXPECT_NE(StoredSave().find(R"("activeSkin":"ocean")"), std::string::npos) << StoredSave();

    // Pressing the skin in use returns to "default", which counts as a change and is recorded as a
    // second restart.
    Press(1);
    EXPECT_EQ(Switches(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(restartsInSkin, (std::vector<std::string>{"ocean", "default"}));

    // The record goes on growing: this press adds "ocean", and the next adds "forest" directly,
    // with no "default" between them.
    Press(1);
    Press(2);  // another skin moves the switch over
    EXPECT_EQ(Switches(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(restartsInSkin, (std::vector<std::string>{"ocean", "default", "ocean", "forest"}));
    world.Step(70);
    EXPECT_NE(StoredSave().find(R"("activeSkin":"forest")"), std::string::npos) << StoredSave();
}

TEST_F(MarketplaceTest, PressingTheDefaultSkinWhileInUseKeepsItWithoutARestart) {
    Start(3);
    restartsInSkin.clear();
    // The press still dispatches the toggle, but the active skin stays "default", so the change
    // signal must not reach the recorder.
    Press(0);
    EXPECT_EQ(Switches(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(restartsInSkin.empty()) << "the default toggled back to itself changes nothing";
}

TEST_F(MarketplaceTest, AButtonBeyondTheCatalogueIsHiddenWithAnErrorLine) {
    // Four buttons over three skins: indexes 0 to 2 find an entry, index 3 does not. The last
    // check makes sure that the button at the edge stays visible.
    Start(4);
    EXPECT_FALSE(buttons[3]->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin button 3 has no skin"));
    EXPECT_TRUE(buttons[2]->gameObject().activeSelf());
}

// A remote value that changes a skin draws its picture again and its button shows the new one;
// a picture they showed before stays a live texture (a window may still show it) until the
// pictures go, which frees every one of them. A value that does not fit draws nothing new.
TEST_F(MarketplaceTest, ARemoteSkinValueRedrawsThePicturesAndKeepsTheOldOnesUntilTheyGo) {
    // Two buttons but three schemes: "forest" is drawn as well and can be found by name, though no
    // button shows it.
    Start(2, true);
    // A reference to the live image, so the checks below see each new sprite without fetching it
    // again.
    const platform::Image& ocean = *buttons[1]->skinBackground;
    ASSERT_TRUE(ocean.enabled());
    const platform::TextureId before = ocean.sprite.texture;
    const platform::TextureId unchanged = buttons[0]->skinBackground->sprite.texture;
    const platform::PixelSize size{SkinPictures::PICTURE_PIXELS, SkinPictures::PICTURE_PIXELS};
    EXPECT_EQ(renderer.TextureSize(before), size);

    // Only "ocean" is named, so the others keep their colours and textures. The change runs
    // through Draw, the drawn signal and Refresh within this call, which is why the new texture is
    // read without a frame between.
    schemes.ApplyJson(R"({"colorConfigs": [{"name": "ocean", "backgroundColor": "#3A1010"}]})");
    const platform::TextureId after = ocean.sprite.texture;
    EXPECT_NE(after, before);
    EXPECT_EQ(buttons[0]->skinBackground->sprite.texture, unchanged) << "an unchanged skin redrawn";
    EXPECT_EQ(renderer.TextureSize(after), size);
    // Still its own texture: a freed one would be handed on to a picture drawn after it.
    EXPECT_EQ(renderer.TextureSize(before), size) << "a picture still shown was freed";
    // A live size alone would not show that the id still belongs to the old picture, so no current
    // picture may carry it either.
    for (const char* name : {"default", "ocean", "forest"}) {
        ASSERT_TRUE(pictures->Find(name)) << name;
        EXPECT_NE(pictures->Find(name)->texture, before) << "the shown picture became " << name;
    }

    // "red" is not accepted as a colour here: the call throws, and the button keeps the texture
    // from the valid change.
    EXPECT_THROW(
        schemes.ApplyJson(R"({"colorConfigs": [{"name": "ocean", "backgroundColor": "red"}]})"),
        std::invalid_argument);
    EXPECT_EQ(ocean.sprite.texture, after);

    world.scenes.Destroy(pictures->gameObject());
    // The frame lets the destruction take effect. OnDestroy then frees `before` from the replaced
    // list and `after` from the current pictures; the renderer gives a zero size for both.
    world.Step();
    EXPECT_EQ(renderer.TextureSize(before), platform::PixelSize{});
    EXPECT_EQ(renderer.TextureSize(after), platform::PixelSize{});
}

TEST_F(MarketplaceTest, TheBackgroundDarkensOnTheGameplayTabAndComesBackElsewhere) {
    // No buttons are needed, as the camera depends only on the backdrop and the tab signal.
    Start(0);
    platform::Image& backdrop = *camera->background;
    auto& tabShowing = container->GetInstance<Tabs::TabShowingSignal>();
    tabShowing.Dispatch(Tabs::TabType::Gameplay);
    // The fade lasts 0.2 s, or 12 frames, so after 6 blue must lie strictly between 0.4 and 0.
    world.Step(6);  // 0.1 s: on its way
    EXPECT_LT(backdrop.color.b, START.b);
    EXPECT_GT(backdrop.color.b, 0);
    // Makes 13 frames in all, one more than the fade needs, so the colour can be compared exactly.
    world.Step(7);
    EXPECT_EQ(backdrop.color, (Color{0, 0, 0, 1}));

    tabShowing.Dispatch(Tabs::TabType::Marketplace);
    world.Step(3);
    // Both tabs lead to the start colour. The second signal kills the first fade after 3 frames
    // and starts a new one from the colour reached, which again needs 12 frames; the 13 below
    // cover it.
    tabShowing.Dispatch(Tabs::TabType::LevelPacks);  // a change in the middle of one
    world.Step(13);
    EXPECT_EQ(backdrop.color, START);
}

}  // namespace
}  // namespace VarnFramework::Marketplace
