/*
 * Builds the frame of the user interface in code: a canvas with the row of three screens, one with
 * the tab bar, and one for windows with its fade, plus the window factory. BuildShell does this
 * through a short-lived Shell, which carries references to the scene manager and the graphics and
 * leaves what it creates to the scene. Screens and tab toggles share a TabType and hold no
 * pointers to each other. Message windows are built later: the factory keeps a builder with a copy
 * of Shell, and ShowKeysHelp finds that factory in the scene to open one.
 */
#include "apps/varn/shell_scene.h"

#include <string>

#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "framework/back_handler.h"
#include "framework/close_window_button.h"
#include "framework/gameplay_view.h"
#include "framework/message_window.h"
#include "framework/safe_area.h"
#include "framework/screen_container.h"
#include "framework/tab_bar.h"
#include "framework/tab_container.h"
#include "framework/tab_toggle.h"
#include "framework/ui_colors.h"
#include "framework/window_factory.h"
#include "framework/window_fade.h"
#include "localization/text_localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace varn {
namespace {

using namespace platform;

// SideScreen gives its inner object this name and SideScreenSafeArea looks it up by it, so both
// must use this constant.
constexpr const char* SIDE_SCREEN_SAFE_AREA = "SafeArea";
using namespace VarnFramework::Tabs;
using namespace VarnFramework::Windows;

constexpr Color FADE_COLOR{0.02f, 0.03f, 0.06f, 1};
constexpr Color SCREEN_BACKGROUND = palette::BACKGROUND;
constexpr Color BAR_COLOR = ColorFromRgb(0x262b3d);
constexpr Color HIGHLIGHT = ColorFromRgb(0x323a55);
constexpr Color ACCENT = palette::ACCENT;
constexpr Color MUTED = palette::DIM;
constexpr Color PANEL = palette::PANEL;
constexpr float BAR_HEIGHT = TabBar::MENU_HEIGHT;
constexpr float ICON_SIZE = 120;
// Reaches past any bottom safe margin (a home indicator's band is well under 200 units).
constexpr float MARGIN_FILL_HEIGHT = 600;

// Holds references only, so a copy is cheap but keeps nothing alive: the scene manager and the
// graphics must outlive the message window template, whose builder uses its copy each time it
// runs.
struct Shell {
    SceneManager& scenes;
    const Graphics& graphics;

    GameObject& RootCanvas(const char* name, int order) {
        GameObject& canvas = scenes.CreateGameObject(name);
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>().sortingOrder = order;
        canvas.AddComponent<CanvasScaler>();
        return canvas;
    }

    GameObject& Stretched(const char* name, GameObject& parent) {
        return MakeStretched(scenes, name, parent);
    }

    Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                std::string text, float fontSize, Color color) {
        return VarnFramework::Localization::Localize(MakeText(
            MakeElement(scenes, name, parent, anchor, at, size), std::move(text), fontSize, color));
    }

    // A side screen: an opaque background that keeps touches from the board and runs under the
    // unsafe margins; inside them, a title and a line.
    void SideScreen(GameObject& row, const char* name, TabType type, const char* title,
                    const char* line) {
        GameObject& screen = Stretched(name, row);
        screen.AddComponent<Canvas>();
        screen.AddComponent<Image>().color = SCREEN_BACKGROUND;
        screen.AddComponent<TabView>().tabType = type;
        GameObject& safe = MakeSafeArea(scenes, SIDE_SCREEN_SAFE_AREA, screen);
        Label(safe, "Title", {0.5f, 1}, {0, -200}, {960, 140}, title, 96, Color::white())
            .fontStyle = FontStyle::Bold;
        Label(safe, "Placeholder", {0.5f, 0.5f}, {0, 0}, {900, 300}, line, 48, MUTED);
    }

    void GameplayScreen(GameObject& row) {
        GameObject& screen = Stretched("GameplayScreen", row);
        screen.AddComponent<Canvas>();
        RawImage& picture = screen.AddComponent<RawImage>();
        picture.color = Color::clear();  // until the board camera draws into it
        picture.catchesTouches = false;  // the board beneath takes them
        auto& view = screen.AddComponent<VarnFramework::Gameplay::GameplayView>();
        view.tabType = TabType::Gameplay;
        // The view is given plain pointers to the picture beside it and to the renderer, so the
        // graphics must outlive this screen.
        view.rawImage = &picture;
        view.renderer = &graphics.renderer();
    }

    void Screens() {
        GameObject& canvas = RootCanvas("ScreensCanvas", SCREENS_CANVAS_ORDER);
        // Shows where a slide overshoots the ends of the row; touches go on to the board.
        Image& background = canvas.AddComponent<Image>();
        background.color = SCREEN_BACKGROUND;
        background.catchesTouches = false;
        GameObject& row = scenes.CreateGameObject("TabContainer", &canvas.transform());
        row.AddComponent<RectTransform>();
        // The screens are made in the same order as the toggles in TabBarStrip: packs, gameplay,
        // shop. A new or moved screen needs the same change there.
        SideScreen(row, "LevelPacksScreen", TabType::LevelPacks, "IDS_LEVEL_PACKS_TITLE",
                   "IDS_LEVEL_PACKS_COMING");
        GameplayScreen(row);
        SideScreen(row, "MarketplaceScreen", TabType::Marketplace, "IDS_MARKETPLACE",
                   "IDS_MARKETPLACE_COMING");
        row.AddComponent<ScreenContainer>().rightToLeft = RightToLeftLayout();
        row.AddComponent<TabContainer>();
    }

    // The highlight behind an active toggle: a panel in the menu look, a soft disc in gameplay.
    TabActiveBg& Highlight(GameObject& toggle) {
        GameObject& object = Stretched("ActiveBg", toggle);
        // Alpha 0 hides whichever look is active, so a new toggle shows no highlight until this
        // group's alpha is raised.
        object.AddComponent<CanvasGroup>().alpha = 0;
        GameObject& menu = MakeElement(scenes, "Menu", object, {0.5f, 0.5f}, {0, 0}, {300, 300});
        Image& panel = menu.AddComponent<Image>();
        panel.sprite = graphics.sprite(SpriteShape::RoundedSquare);
        panel.type = ImageType::Sliced;
        panel.color = HIGHLIGHT;
        GameObject& gameplay =
            MakeElement(scenes, "Gameplay", object, {0.5f, 0.5f}, {0, 0}, {190, 190});
        Image& disc = gameplay.AddComponent<Image>();
        disc.sprite = graphics.sprite(SpriteShape::Circle);
        disc.color = Color::white().WithAlpha(0.18f);
        gameplay.SetActive(false);
        TabActiveBg& highlight = object.AddComponent<TabActiveBg>();
        highlight.menuGO = &menu;
        highlight.gameplayGO = &gameplay;
        return highlight;
    }

    void Toggle(GameObject& bar, int index, TabType type, SpriteShape icon, const char* title) {
        GameObject& object =
            scenes.CreateGameObject("TabToggle:" + TabTypeName(type), &bar.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        // Each cell is a third of the bar: index 1 runs from 1/3 to 2/3. The divisor is a float so
        // that the division is not cut to a whole number, and it must equal the number of Toggle
        // calls in TabBarStrip.
        rect.anchorMin = {index / 3.0f, 0};
        rect.anchorMax = {(index + 1) / 3.0f, 1};
        rect.sizeDelta = {};
        object.AddComponent<Image>().color = Color::clear();  // the whole cell takes the touch
        TabActiveBg& highlight = Highlight(object);
        GameObject& iconObject =
            MakeElement(scenes, "Icon", object, {0.5f, 0.5f}, {0, 0}, {ICON_SIZE, ICON_SIZE});
        Image& iconImage = iconObject.AddComponent<Image>();
        iconImage.sprite = graphics.sprite(icon);
        iconImage.preserveAspect = true;
        iconImage.catchesTouches = false;
        // The icon reaches 60 units below the cell's centre, and the title, 70 high and centred on
        // -95, runs from -60 to -130, so they touch but do not overlap.
        Text& label =
            Label(object, "Title", {0.5f, 0.5f}, {0, -95}, {340, 70}, title, 44, Color::white());
        TabToggle& toggle = object.AddComponent<TabToggle>();
        toggle.tabType = type;
        toggle.icon = &iconImage;
        toggle.activeBg = &highlight;
        toggle.title = &label;
        object.AddComponent<VarnFramework::UI::TabToggleColor>();
        // Only the gameplay toggle gets a back handler, and it starts disabled, so it does not
        // answer until it is switched on.
        if (type == TabType::Gameplay)
            object.AddComponent<BackHandler>().SetEnabled(false);
    }

    // The bar stands on the bottom safe margin (a home indicator's band), its colour filling the
    // margin below it. Read right to left, the tabs stand in mirrored order, as their screens do.
    void TabBarStrip() {
        GameObject& canvas = RootCanvas("TabBarCanvas", TAB_BAR_CANVAS_ORDER);
        GameObject& safe = Stretched("TabBarSafeArea", canvas);
        safe.AddComponent<VarnFramework::UI::SafeArea>().ignoreTop = true;
        GameObject& object = scenes.CreateGameObject("TabBar", &safe.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.pivot = {0.5f, 0};
        rect.sizeDelta = {0, BAR_HEIGHT};
        Image& background = object.AddComponent<Image>();
        background.color = BAR_COLOR;
        GameObject& margin = scenes.CreateGameObject("MarginFill", &object.transform());
        RectTransform& marginRect = margin.AddComponent<RectTransform>();
        marginRect.anchorMin = {0, 0};
        marginRect.anchorMax = {1, 0};
        // With the pivot on its top edge and both anchors on the bar's bottom edge, the fill hangs
        // down from the bar by its full 600 units and covers none of it.
        marginRect.pivot = {0.5f, 1};
        marginRect.sizeDelta = {0, MARGIN_FILL_HEIGHT};
        Image& marginFill = margin.AddComponent<Image>();
        marginFill.color = BAR_COLOR;
        Toggle(object, 0, TabType::LevelPacks, SpriteShape::PacksIcon, "IDS_TAB_PACKS");
        Toggle(object, 1, TabType::Gameplay, SpriteShape::PlayIcon, "IDS_TAB_PLAY");
        Toggle(object, 2, TabType::Marketplace, SpriteShape::ShopIcon, "IDS_TAB_SHOP");
        // Has to come after the three Toggle calls, since it can only move children that exist:
        // the packs cell, 0 to 1/3, goes to 2/3 to 1, and the middle one stays.
        if (RightToLeftLayout())
            MirrorChildren(object);
        TabBar& bar = object.AddComponent<TabBar>();
        bar.background = &background;
        bar.marginFill = &marginFill;
    }

    // A panel with its title, its text and a close button in its top right corner (top left,
    // read right to left).
    void MessageWindowLook(GameObject& object) {
        object.AddComponent<RectTransform>().sizeDelta = {900, 900};
        object.AddComponent<CanvasGroup>();
        Image& panel = object.AddComponent<Image>();
        panel.sprite = graphics.sprite(SpriteShape::RoundedSquare);
        panel.type = ImageType::Sliced;
        panel.color = PANEL;
        auto& window = object.AddComponent<MessageWindow>();
        // As wide as leaves the close button in the corner clear on both sides.
        window.title =
            &Label(object, "Title", {0.5f, 1}, {0, -70}, {560, 120}, "", 72, Color::white());
        window.title->fontStyle = FontStyle::Bold;
        // Starts 220 down, 30 below the title's end at 190, and ends at 840, which leaves 60 units
        // at the foot as on both sides.
        window.body = &Label(object, "Body", {0.5f, 1}, {0, -220}, {780, 620}, "", 48, MUTED);
        window.body->alignment = TextAnchor::UpperLeft;
        // The button takes 30 + 130 = 160 units from the edge, and the centred title leaves (900 -
        // 560) / 2 = 170 on each side, so a title box more than 20 units wider would run under the
        // button.
        GameObject& close = MakeElement(scenes, "Close", object, {1, 1}, {-30, -30}, {130, 130});
        Image& cross = close.AddComponent<Image>();
        cross.sprite = graphics.sprite(SpriteShape::Close);
        cross.preserveAspect = true;
        close.AddComponent<CloseWindowButton>();
        // Last, so that the title, the body and the close button are all there to be mirrored.
        if (RightToLeftLayout())
            MirrorChildren(object);
    }

    void WindowCanvasWithFade() {
        GameObject& canvas = RootCanvas("WindowCanvas", WINDOW_CANVAS_ORDER);
        canvas.AddComponent<WindowCanvas>();
        GameObject& fade = Stretched("WindowFade", canvas);
        fade.AddComponent<Image>().color = FADE_COLOR.WithAlpha(0);
        fade.AddComponent<WindowFade>();
        fade.AddComponent<WindowFadeBackHandler>();
        auto& factory = scenes.CreateGameObject("WindowFactory").AddComponent<WindowFactory>();
        // Assigning sets the factory's whole list, so a further template belongs inside these
        // braces. The lambda is mutable because MessageWindowLook is not const and is called on
        // the captured copy.
        factory.windowTemplates = {MakeWindowTemplate<MessageWindow>(
            "MessageWindow", [shell = *this](GameObject& object) mutable {
                shell.MessageWindowLook(object);  // a copy: the builder outlives this call
            })};
    }
};

}  // namespace

// Does nothing when the scene has no WindowFactory, as before BuildShell has run. The two text
// keys travel in the constructor object, and the created window is shown by a separate call.
void ShowKeysHelp(SceneManager& scenes) {
    if (auto* factory = scenes.FindObjectOfType<WindowFactory>()) {
        MessageWindowConstructor keys("IDS_KEYS_TITLE", "IDS_KEYS_HELP");
        factory->CreateWindow<MessageWindow>(keys).Show();
    }
}

// Falls back on the screen itself when it has no such child, so the caller always gets an object
// to add content to; GameplayScreen, for one, makes no safe area.
GameObject& SideScreenSafeArea(GameObject& screen) {
    Transform* safe = screen.transform().Find(SIDE_SCREEN_SAFE_AREA);
    return safe ? safe->gameObject() : screen;
}

void BuildShell(SceneManager& scenes, const Graphics& graphics) {
    Shell shell{scenes, graphics};
    shell.Screens();
    shell.TabBarStrip();
    shell.WindowCanvasWithFade();
}

}  // namespace varn
