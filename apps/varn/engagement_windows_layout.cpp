/*
 * Builds the quit, rating and promotion windows, the back-to-game and promotion banners and the
 * hidden try-quit button out of game objects and components. RegisterEngagementWindows hands the
 * window system one builder for each window type, while the Add functions put their objects into
 * the scene at once. The quit and rating builders share WindowPanel and BottomButton and differ in
 * their texts and in the component types they attach. Behaviour lives in those components; the
 * code here places them and gives the views their images and placements.
 */
#include "apps/varn/engagement_windows_layout.h"

#include <algorithm>

#include "apps/varn/shell_scene.h"
#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "engagement/cross_promo_views.h"
#include "framework/back_handler.h"
#include "framework/close_window_button.h"
#include "framework/window_factory.h"
#include "localization/text_localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/back_to_game_view.h"
#include "screens/engagement_texts.h"
#include "screens/quit_game.h"
#include "screens/rater_window.h"

namespace varn {
namespace {

using namespace platform;
namespace Texts = VarnFramework::Engagement::Texts;

constexpr Color PANEL = palette::PANEL;
constexpr Color ACCENT = palette::ACCENT;
constexpr Color SECONDARY = palette::SECONDARY;
constexpr Color MUTED = palette::MUTED;
constexpr Color DARK_TEXT = palette::BACKGROUND;

constexpr float PANEL_WIDTH = 900;
// The banner stands on the tab bar's real top, over the screens but under the bar.
constexpr int BACK_TO_GAME_CANVAS_ORDER = TAB_BAR_CANVAS_ORDER - 1;
constexpr Vector2 BANNER_SIZE{960, 190};
constexpr float BANNER_Y = 40;
constexpr Vector2 BUTTON_SIZE{380, 150};

// The sprites the windows are drawn with, copied so that the templates need no graphics later.
struct Look {
    // Held by value, so a Look can be copied into a builder that runs after the function that made
    // it has returned.
    Sprite panel;
    Sprite cross;
};

// The window's panel with its title and its line of text, `height` tall.
void WindowPanel(GameObject& window, const Look& look, float height, const char* title,
                 const char* body) {
    MakeWindowPanel(window, look.panel, {PANEL_WIDTH, height}, title);
    // Anchored to the panel's top edge, so the text keeps its distance from the top whatever
    // `height` is. Its width is 900 - 140 = 760.
    MakeLabel(MakeElement(window, "Body", {0.5f, 1}, {0, -210}, {PANEL_WIDTH - 140, 150}), body, 50,
              MUTED);
}

// A labelled button of kind T in the bottom row of a window, `x` from the centre.
template <class T>
T& BottomButton(GameObject& window, const Look& look, const char* name, float x, const char* text,
                Color color, Color textColor) {
    // Anchored to the bottom edge and raised 60 from it, so the row does not depend on the
    // window's height.
    GameObject& object = MakeElement(window, name, {0.5f, 0}, {x, 60}, BUTTON_SIZE);
    MakePanel(object, look.panel, color);
    // The label has the button's full size and sits at its centre, so the text is laid out over
    // the whole face.
    MakeLabel(MakeElement(object, "Label", {0.5f, 0.5f}, {0, 0}, BUTTON_SIZE), text, 54, textColor)
        .fontStyle = FontStyle::Bold;
    // T has to be a component that can be made without arguments; anything it needs must be set
    // through the returned reference.
    return object.AddComponent<T>();
}

// Staying needs no component of its own: its button is the general close button, and only the
// other one carries CloseAppButton.
void BuildQuitWindow(GameObject& window, const Look& look) {
    using namespace VarnFramework;
    WindowPanel(window, look, 600, Texts::QUIT_TITLE, Texts::QUIT_BODY);
    window.AddComponent<Quit::QuitGameWindow>();
    // Half a button plus half the gap of 40: (380 + 40) / 2 = 210. With centres at -210 and 210
    // the pair spans 800, which leaves 50 on each side of the 900 panel.
    const float x = (BUTTON_SIZE.x + 40) / 2;
    BottomButton<Windows::CloseWindowButton>(window, look, "Stay", -x, Texts::QUIT_STAY, SECONDARY,
                                             Color::white());
    BottomButton<Quit::CloseAppButton>(window, look, "Quit", x, Texts::QUIT_CONFIRM, ACCENT,
                                       DARK_TEXT);
}

// Built like the quit window: the plain close button on the left, the accented action on the
// right.
void BuildRaterWindow(GameObject& window, const Look& look) {
    using namespace VarnFramework;
    WindowPanel(window, look, 600, Texts::RATER_TITLE, Texts::RATER_BODY);
    window.AddComponent<Rater::RaterWindow>();
    // The same spacing as in the quit window, 210 each way from the centre.
    const float x = (BUTTON_SIZE.x + 40) / 2;
    BottomButton<Windows::CloseWindowButton>(window, look, "Later", -x, Texts::RATER_LATER,
                                             SECONDARY, Color::white());
    BottomButton<Rater::RateButton>(window, look, "Rate", x, Texts::RATER_RATE, ACCENT, DARK_TEXT);
}

// The promoted game's picture filling the window, and a cross to close it in the top right corner.
void BuildCrossPromoWindow(GameObject& window, const Look& look) {
    using namespace VarnFramework;
    constexpr Vector2 SIZE{PANEL_WIDTH, 1400};
    // With no title or line of text this window does not go through WindowPanel, so it adds its
    // own rectangle, canvas group and panel.
    window.AddComponent<RectTransform>().sizeDelta = SIZE;
    window.AddComponent<CanvasGroup>();
    MakePanel(window, look.panel, PANEL);
    window.AddComponent<CrossPromo::CrossPromoWindow>();
    // The picture's area is 840 by 1200, set 40 below the centre. That leaves 140 free above it,
    // towards the cross, and 60 below.
    GameObject& picture = MakeElement(window, "CrossPromoPicture", {0.5f, 0.5f}, {0, -40},
                                      {SIZE.x - 60, SIZE.y - 200});
    // No sprite is set here; the view below gets a pointer to this image. Keeping the aspect means
    // a picture of another shape is not stretched to the area.
    Image& image = picture.AddComponent<Image>();
    image.preserveAspect = true;
    auto& view = picture.AddComponent<CrossPromo::CrossPromoPlacementView>();
    view.placement = CrossPromo::CrossPromoPlacement::Interstitial;
    // The image sits on the same object as the view that points to it, so neither should be
    // removed alone.
    view.image = &image;
    // Anchored to the top right corner and moved 30 inwards on both axes.
    GameObject& close = MakeElement(window, "Close", {1, 1}, {-30, -30}, {130, 130});
    Image& cross = close.AddComponent<Image>();
    cross.sprite = look.cross;
    cross.preserveAspect = true;
    close.AddComponent<Windows::CloseWindowButton>();
}

}  // namespace

void RegisterEngagementWindows(const Graphics& graphics) {
    // The builders below capture this local by value. A capture by reference would dangle as soon
    // as the function returns.
    const Look look{graphics.sprite(SpriteShape::RoundedSquare),
                    graphics.sprite(SpriteShape::Close)};
    VarnFramework::Windows::ReplaceResourceWindowTemplate<VarnFramework::Quit::QuitGameWindow>(
        "QuitGameWindow", [look](GameObject& window) { BuildQuitWindow(window, look); });
    VarnFramework::Windows::ReplaceResourceWindowTemplate<VarnFramework::Rater::RaterWindow>(
        "RaterWindow", [look](GameObject& window) { BuildRaterWindow(window, look); });
    VarnFramework::Windows::ReplaceResourceWindowTemplate<
        VarnFramework::CrossPromo::CrossPromoWindow>(
        "CrossPromoWindow", [look](GameObject& window) { BuildCrossPromoWindow(window, look); });
}

void AddBackToGameBanner(SceneManager& scenes, const Graphics& graphics) {
    using namespace VarnFramework::BackToGame;
    const Look look{graphics.sprite(SpriteShape::RoundedSquare),
                    graphics.sprite(SpriteShape::Close)};
    // The banner has a canvas of its own because the sorting order is set on the canvas, and it
    // must fall just under the tab bar's.
    GameObject& canvas = scenes.CreateGameObject("BackToGameCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().sortingOrder = BACK_TO_GAME_CANVAS_ORDER;
    canvas.AddComponent<CanvasScaler>();
    GameObject& banner = MakeElement(MakeAboveTabBar(scenes, canvas), "BackToGameBanner", {0.5f, 0},
                                     {0, BANNER_Y}, BANNER_SIZE);
    auto& view = banner.AddComponent<BackToGameView>();
    // MakeElement has already given the banner its rectangle, so that is looked up, while the
    // canvas group is added new.
    view.rect = banner.GetComponent<RectTransform>();
    view.group = &banner.AddComponent<CanvasGroup>();
    // The whole banner is the button back, but for the cross at its right end.
    GameObject& back = MakeStretched(scenes, "BackToGameButton", banner);
    MakePanel(back, look.panel, ACCENT);
    back.AddComponent<BackToGameButton>();
    GameObject& icon = MakeElement(back, "Icon", {0, 0.5f}, {70, 0}, {100, 100});
    Image& play = icon.AddComponent<Image>();
    play.sprite = graphics.sprite(SpriteShape::PlayIcon);
    play.color = DARK_TEXT;
    play.preserveAspect = true;
    // The icon lets touches through, so it does not take a press meant for the button it lies on.
    play.catchesTouches = false;
    // 640 wide and centred at -20, the label runs from -340 to 300 about the middle of the 960
    // banner. This leaves 140 at the icon's end and 180 at the cross's end.
    MakeLabel(MakeElement(back, "Label", {0.5f, 0.5f}, {-20, 0}, {640, 150}), Texts::BACK_TO_GAME,
              58, DARK_TEXT)
        .fontStyle = FontStyle::Bold;
    // A child of the banner and not of the back button, so that closing stays apart from going
    // back.
    GameObject& close =
        MakeElement(banner, "CloseBackToGameButton", {1, 0.5f}, {-30, 0}, {130, 130});
    Image& cross = close.AddComponent<Image>();
    cross.sprite = graphics.sprite(SpriteShape::Close);
    cross.color = DARK_TEXT;
    cross.preserveAspect = true;
    close.AddComponent<CloseBackToGameButton>();
    // Mirroring comes last, when every child is in place. It takes two calls because there are two
    // levels: the icon and label belong to `back`, while `back` and the cross belong to the
    // banner.
    if (RightToLeftLayout()) {  // the play icon on the right, the cross at the left end
        MirrorChildren(back);
        MirrorChildren(banner);
    }
}

void AddCrossPromoBanner(GameObject& parent,
                         VarnFramework::CrossPromo::CrossPromoPlacement placement, Vector2 anchor,
                         Vector2 pivot, Vector2 at, Vector2 size, bool market) {
    using namespace VarnFramework::CrossPromo;
    GameObject& banner = MakeElement(parent, "CrossPromoBanner", anchor, at, size);
    // Replaces the pivot the element was made with, so that `at` places the point of the banner
    // the caller chose.
    banner.GetComponent<RectTransform>()->pivot = pivot;
    Image& image = banner.AddComponent<Image>();
    image.preserveAspect = true;
    // The market view derives from the plain one, so both are filled in through the same base
    // reference below.
    CrossPromoPlacementView& view = market ? banner.AddComponent<MarketCrossPromoPlacementView>()
                                           : banner.AddComponent<CrossPromoPlacementView>();
    view.placement = placement;
    view.image = &image;
}

void AddTryQuitGameButton(GameObject& gameplayScreen) {
    // Zero size and no image or label: the object exists only to carry its two components.
    GameObject& object = MakeElement(gameplayScreen, "TryQuitGameButon", {0.5f, 0.5f}, {}, {});
    object.AddComponent<VarnFramework::Quit::TryQuitGameButon>();
    // The handler starts disabled, so adding the button does not yet make it answer the back key;
    // it has to be enabled first.
    object.AddComponent<VarnFramework::Tabs::BackHandler>().SetEnabled(false);
}

}  // namespace varn
