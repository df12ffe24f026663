/*
 * Registers the builders of the three scenes; each one runs when its scene is loaded, not when it
 * is registered. The consent scene is laid out through the Layout helpers and handed to one
 * ConsentScreen component, which either stores the answer and moves on to the main scene or shows
 * and hides the privacy panel. The main scene adds the context, registers the windows, builds the
 * shell and the screens, runs the caller's content and at last keeps its roots across later loads.
 * That order matters: some steps look up by name what earlier steps made, and the last one covers
 * only the roots that exist by then.
 */
#include "apps/varn/game_scenes.h"

#include <vector>

#include "apps/varn/economy_windows_layout.h"
#include "apps/varn/engagement_windows_layout.h"
#include "apps/varn/framework_context.h"
#include "apps/varn/level_packs_layout.h"
#include "apps/varn/marketplace_layout.h"
#include "apps/varn/settings_window_layout.h"
#include "apps/varn/shell_scene.h"
#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "core/log.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"
#include "framework/varn_button.h"
#include "localization/text_localization.h"
#include "platform/render/camera.h"
#include "platform/render/color.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace varn {
namespace {

using namespace platform;
using VarnFramework::VarnButton;

constexpr Color BACKGROUND = palette::BACKGROUND;
constexpr Color PANEL = palette::PANEL;
constexpr Color ACCENT = palette::ACCENT;
constexpr Color MUTED = palette::MUTED;

// The consent screen's behaviour: accept, or read the privacy text and come back.
class ConsentScreen final : public Component {
  public:
    // BuildConsentScene fills in these four pointers after adding the component. They do not own
    // what they point to: the buttons and the panel belong to the scene.
    VarnButton* acceptButton = nullptr;
    VarnButton* privacyLink = nullptr;
    VarnButton* closePrivacy = nullptr;
    GameObject* privacyPanel = nullptr;

  protected:
    // Uses all three buttons unchecked, so it must not run before BuildConsentScene has set them,
    // which happens only after AddComponent has returned.
    void Awake() override {
        acceptButton->OnClick.Add<&ConsentScreen::Accept>(this);
        privacyLink->OnClick.Add<&ConsentScreen::ShowPrivacy>(this);
        closePrivacy->OnClick.Add<&ConsentScreen::HidePrivacy>(this);
    }

  private:
    void Accept() {
        // The result of SetInt decides only whether the log line is written. The main scene is
        // loaded either way, so a failed write does not hold the player on this screen.
        if (VarnFramework::Storage::Preferences().SetInt(VarnFramework::loading::CONSENT_KEY, 1))
            Log("[Consent] Accepted and stored.");
        scenes().LoadScene(MAIN_SCENE);
    }
    void ShowPrivacy() { privacyPanel->SetActive(true); }
    void HidePrivacy() { privacyPanel->SetActive(false); }
};

// Lays out interface elements in canvas units of the 1080 x 1920 reference screen.
struct Layout {
    SceneManager& scenes;
    const Graphics& graphics;

    GameObject& Element(const char* name, GameObject& parent, Vector2 anchor, Vector2 at,
                        Vector2 size) {
        return MakeElement(scenes, name, parent, anchor, at, size);
    }

    // The callers here pass a text key such as "IDS_BACK", not words; Localize puts the player's
    // language in its place. The label is a child stretched over its parent, so the parent's size
    // sets the box the text has to fit in.
    Text& Label(GameObject& parent, std::string text, float size, Color color, FontStyle style) {
        GameObject& object = scenes.CreateGameObject("Label", &parent.transform());
        object.AddComponent<RectTransform>().Stretch();
        Text& label = MakeText(object, std::move(text), size, color);
        label.fontStyle = style;
        return VarnFramework::Localization::Localize(label);
    }

    Image& Panel(GameObject& object, Color color) {
        return MakePanel(object, graphics.sprite(SpriteShape::RoundedSquare), color);
    }

    // The picture and the VarnButton sit on the same object, with the caption as a child over
    // them. The caller gets the button itself, to connect its OnClick.
    VarnButton& Button(const char* name, GameObject& parent, Vector2 anchor, Vector2 at,
                       Vector2 size, const std::string& caption, Color fill, Color textColor) {
        GameObject& object = Element(name, parent, anchor, at, size);
        Panel(object, fill);
        Label(object, caption, 56, textColor, FontStyle::Bold);
        return object.AddComponent<VarnButton>();
    }
};

void BuildConsentScene(SceneManager& scenes, const Graphics& graphics) {
    scenes.CreateGameObject("Camera").AddComponent<Camera>().backgroundColor = BACKGROUND;
    Layout layout{scenes, graphics};
    GameObject& safe = MakeSafeAreaCanvas(scenes);

    // Positions are offsets from the anchor, with y growing upwards: {0.5, 1} and -200 put the
    // title 200 units below the middle of the safe area's top edge, while {0.5, 0} and 300 put the
    // accept button above the bottom edge.
    layout.Label(layout.Element("Title", safe, {0.5f, 1}, {0, -200}, {960, 160}),
                 "IDS_CONSENT_TITLE", 96, Color::white(), FontStyle::Bold);
    Text& body = layout.Label(layout.Element("Explanation", safe, {0.5f, 1}, {0, -420}, {900, 900}),
                              "IDS_CONSENT_TEXT", 46, MUTED, FontStyle::Regular);
    body.alignment = TextAnchor::UpperLeft;

    ConsentScreen& screen = scenes.CreateGameObject("Consent").AddComponent<ConsentScreen>();
    screen.acceptButton = &layout.Button("AcceptButton", safe, {0.5f, 0}, {0, 300}, {760, 170},
                                         "IDS_CONSENT_ACCEPT", ACCENT, BACKGROUND);
    // A link: a text that catches touches through a clear image behind it.
    screen.privacyLink = &layout.Button("PrivacyLink", safe, {0.5f, 0}, {0, 150}, {760, 100},
                                        "IDS_CONSENT_PRIVACY", Color::clear(), ACCENT);

    // Made after the title, the text and the two buttons, so that it lies over them when it is
    // shown. Its own text and back button are its children and appear and vanish with it.
    GameObject& panel = layout.Element("PrivacyPanel", safe, {0.5f, 0.5f}, {0, 0}, {1000, 1700});
    layout.Panel(panel, PANEL);
    Text& privacy =
        layout.Label(layout.Element("PrivacyText", panel, {0.5f, 1}, {0, -60}, {880, 1400}),
                     "IDS_PRIVACY_TEXT", 40, MUTED, FontStyle::Regular);
    privacy.alignment = TextAnchor::UpperLeft;
    screen.closePrivacy = &layout.Button("ClosePrivacy", panel, {0.5f, 0}, {0, 60}, {500, 150},
                                         "IDS_BACK", ACCENT, BACKGROUND);
    screen.privacyPanel = &panel;
    // Hidden only once it is complete. ConsentScreen shows it again through the stored pointer, so
    // it needs no search for an inactive object.
    panel.SetActive(false);
}

// The framework half lives for the whole run: the board scene "Gameplay" is loaded anew for every
// level and replaces only the board, never the context, its screens or its windows.
void KeepAcrossLoads(SceneManager& scenes, const Scene& scene) {
    // The roots are gathered first, so that the second loop does not walk rootObjects() while
    // DontDestroyOnLoad changes where they belong.
    std::vector<GameObject*> roots;
    for (const auto& root : scene.rootObjects())
        roots.push_back(root.get());
    for (GameObject* root : roots)
        scenes.DontDestroyOnLoad(*root);
}

}  // namespace

// The builders hold `scenes` and `graphics` by reference and run long after this function has
// returned, so both must still exist at each load. `mainContent` is moved into the main scene's
// builder, which owns it from then on.
void RegisterGameScenes(SceneManager& scenes, const Graphics& graphics,
                        MainSceneContent mainContent) {
    // Drawn once, before the scene it chooses: the game's background rather than a black frame.
    scenes.RegisterScene(FIRST_SCENE, [&scenes](Scene&) {
        scenes.CreateGameObject("Camera").AddComponent<Camera>().backgroundColor = BACKGROUND;
        scenes.CreateGameObject("Loading").AddComponent<VarnFramework::loading>();
    });
    scenes.RegisterScene(CONSENT_SCENE,
                         [&scenes, &graphics](Scene&) { BuildConsentScene(scenes, graphics); });
    scenes.RegisterScene(
        MAIN_SCENE, [&scenes, &graphics, content = std::move(mainContent)](Scene& scene) {
            scenes.CreateGameObject("FrameworkContext").AddComponent<FrameworkContextView>();
            RegisterSettingsWindow(graphics);
            RegisterEngagementWindows(graphics);
            RegisterEconomyWindows(graphics);
            BuildShell(scenes, graphics);
            AddDailyBonusRewardFactory(scenes, graphics);
            BuildMarketplace(scenes, graphics);
            // The home screen: the level packs and the settings button; read right to left, its
            // top row stands mirrored (the stars on the right, the gear on the left).
            GameObject& home = *scenes.Find("LevelPacksScreen");
            GameObject& topRow = BuildLevelPacksScreen(home, graphics);
            AddSettingsButton(topRow, graphics);
            // Comes after AddSettingsButton, because the gear has to be among the top row's
            // children when they are mirrored.
            if (RightToLeftLayout()) {  // the title and the stars, and the row over the list
                MirrorChildren(SideScreenSafeArea(home));
                MirrorChildren(topRow);
            }
            AddTryQuitGameButton(*scenes.Find("GameplayScreen"));
            AddBackToGameBanner(scenes, graphics);
            // Runs before KeepAcrossLoads, so the roots the caller adds to this scene are kept as
            // well. An empty function would throw std::bad_function_call here.
            content(scene);
            // Must stay the last step: a root added to the scene after it would go with the scene
            // at the next level load.
            KeepAcrossLoads(scenes, scene);
        });
}

}  // namespace varn
