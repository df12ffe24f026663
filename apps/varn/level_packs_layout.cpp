/*
 * Builds the level packs tab out of scene objects and registers the templates for what is made
 * later. The sprites are made once, at the start, and the card, button and window templates each
 * keep a copy. Each build function creates its objects first and then gives pointers to them to
 * the component that drives them, so those components need no lookups by name. Two orders matter:
 * later siblings are drawn over earlier ones, and a right-to-left mirroring has to come after the
 * children it moves.
 */
#include "apps/varn/level_packs_layout.h"

#include <algorithm>
#include <string_view>

#include "apps/varn/shell_scene.h"
#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "framework/back_handler.h"
#include "framework/close_window_button.h"
#include "framework/ui_texts.h"
#include "framework/window_factory.h"
#include "platform/scene/scene_manager.h"
#include "platform/sprites/sprite_shapes.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout.h"
#include "screens/daily_card.h"
#include "screens/level_button.h"
#include "screens/level_pack_list.h"
#include "screens/level_pack_locked.h"
#include "screens/level_pack_texts.h"
#include "screens/level_pack_view.h"

namespace varn {
namespace {

using namespace platform;
using namespace VarnFramework::LevelPacks;
using VarnFramework::UI::IntCounter;
using VarnFramework::UI::RomanInt;

constexpr Color PANEL = palette::PANEL;
constexpr Color LEVEL = ColorFromRgb(0x3b4362);
constexpr Color LOCKED_LEVEL = ColorFromRgb(0x252a3b);
constexpr Color DISABLED = ColorFromRgb(0x454c63);
constexpr Color GOLD = ColorFromRgb(0xf5b82e);
constexpr Color ACCENT = palette::ACCENT;
constexpr Color MUTED = palette::DIM;
constexpr Color CARD_TEXT = ColorFromRgb(0x1b2030);

// Used by the list's cards and by the open pack's header, since BuildInfoView lays out both.
constexpr Vector2 CARD_SIZE{960, 250};
constexpr float LIST_TOP = 360;  // below the screen's title (its box ends 340 down)
constexpr Vector2 PANEL_SIZE{1000, 1180};
constexpr Vector2 LEVEL_SIZE{164, 176};
// The height in pixels at which StarRow draws its stars; the picture that shows a row scales it to
// its own box.
constexpr int STAR_HEIGHT = 64;

// The sprites the screen is drawn with, copied so that the templates need no graphics later.
struct Look {
    Sprite rounded, outline, circle, ring, star, lock, close;
    // Star rows named by their pattern, collected stars first: v110 is three stars with two
    // filled, and `empty` is a row of none.
    Sprite empty, v0, v1, v00, v10, v11, v000, v100, v110, v111;
};

// A row of stars, filled for '1' and outlined for '0': "110" is two of three collected.
Sprite StarRow(const Graphics& graphics, std::string_view pattern) {
    const Bitmap full = DrawSpriteShape(SpriteShape::Star, STAR_HEIGHT);
    const Bitmap outline = DrawSpriteShape(SpriteShape::StarOutline, STAR_HEIGHT);
    // The filled star's width is the step for both shapes, so an outline must not be wider than
    // it.
    const int step = full.Width();
    // An empty pattern would make a bitmap of width 0, so the width is at least 1 and the loop
    // below then writes nothing. If a star came out 64 wide, "110" would make a row of 192 by 64.
    Bitmap row(std::max<int>(1, step * static_cast<int>(pattern.size())), full.Height());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const Bitmap& star = pattern[i] == '1' ? full : outline;
        for (int y = 0; y < star.Height(); ++y)
            for (int x = 0; x < star.Width(); ++x)
                row.Set(static_cast<int>(i) * step + x, y, star.At(x, y));
    }
    Sprite sprite;
    // The whole row becomes one texture, so a level button shows its stars with a single image.
    sprite.texture = graphics.renderer().CreateTexture(row);
    sprite.size = {row.Width(), row.Height()};
    return sprite;
}

// Makes ten star rows, each with a texture of its own, so it runs once per screen and the
// templates reuse the result instead of drawing rows for each button.
Look MakeLook(const Graphics& graphics) {
    Look look;
    look.rounded = graphics.sprite(SpriteShape::RoundedSquare);
    look.outline = graphics.sprite(SpriteShape::RoundedSquareOutline);
    look.circle = graphics.sprite(SpriteShape::Circle);
    look.ring = graphics.sprite(SpriteShape::Ring);
    look.star = graphics.sprite(SpriteShape::Star);
    look.lock = graphics.sprite(SpriteShape::Lock);
    look.close = graphics.sprite(SpriteShape::Close);
    look.empty = StarRow(graphics, "");
    look.v0 = StarRow(graphics, "0");
    look.v1 = StarRow(graphics, "1");
    look.v00 = StarRow(graphics, "00");
    look.v10 = StarRow(graphics, "10");
    look.v11 = StarRow(graphics, "11");
    look.v000 = StarRow(graphics, "000");
    look.v100 = StarRow(graphics, "100");
    look.v110 = StarRow(graphics, "110");
    look.v111 = StarRow(graphics, "111");
    return look;
}

// Makes a child with the parent's own scene manager. An anchor is a point of the parent, {0, 0} at
// its bottom left and {1, 1} at its top right, and y grows upwards, so an element hung from the
// top has a negative y in `at`.
GameObject& Element(GameObject& parent, const char* name, Vector2 anchor, Vector2 at,
                    Vector2 size) {
    return MakeElement(parent.manager(), name, parent, anchor, at, size);
}

// A sliced picture stretches to its box while a simple one keeps its proportions. Touches are off,
// so that decoration does not take a touch meant for the button under it; a caller whose picture
// is to be pressed turns them on.
Image& Picture(GameObject& object, const Sprite& sprite, Color color, bool sliced = false) {
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.type = sliced ? ImageType::Sliced : ImageType::Simple;
    image.preserveAspect = !sliced;
    image.color = color;
    image.catchesTouches = false;
    return image;
}

// Makes a label of one line; a caller with longer text turns wrapping back on, as
// BuildLockedWindow does.
Text& Label(GameObject& object, std::string text, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
    Text& label = MakeText(object, std::move(text), size, color);
    label.alignment = alignment;
    label.wrap = false;
    if (bold)
        label.fontStyle = FontStyle::Bold;
    return label;
}

// A card's face, filling `card` (CARD_SIZE): badge, title, levels, stars and progress bar.
LevelPackInfoView& BuildInfoView(GameObject& card, const Look& look) {
    // Picture leaves touches off, so they are turned on here to make the card's whole face
    // pressable. BuildPackPanel undoes this for its header.
    Image& background = Picture(card, look.rounded, Color::white(), true);
    background.catchesTouches = true;

    GameObject& badge =
        Element(card, "Number", {0, 0.5f}, {40, 10}, {170, 170});  // the pack's badge
    auto& number = badge.AddComponent<LevelPackNumber>();
    number.background = &Picture(badge, look.circle, Color::white().WithAlpha(0.25f));
    // The ring is 190 across and the badge 170, so it stands out by 10 all round.
    number.stroke = &Picture(Element(badge, "Stroke", {0.5f, 0.5f}, {0, 0}, {190, 190}), look.ring,
                             Color::white());
    // The star, the lock and the numeral all lie on the badge's middle and would cover each other
    // if shown together; LevelPackNumber holds a pointer to each.
    number.star = &Element(badge, "Star", {0.5f, 0.5f}, {0, 0}, {110, 110});
    Picture(*number.star, look.star, GOLD);
    number.lock = &Element(badge, "Lock", {0.5f, 0.5f}, {0, 0}, {96, 96});
    Picture(*number.lock, look.lock, Color::white().WithAlpha(0.9f));
    GameObject& numeral = Element(badge, "Numeral", {0.5f, 0.5f}, {0, 0}, {170, 120});
    Label(numeral, "", 76, Color::white(), TextAnchor::MiddleCenter, true);
    // The number component gets no pointer to its label: it shares the label's object, as the two
    // IntCounters below do, so each pair has to stay together.
    number.number = &numeral.AddComponent<RomanInt>();

    auto& info = card.AddComponent<LevelPackInfoView>();
    info.number = &number;
    info.starColor = GOLD;
    info.disabledColor = DISABLED;
    info.background = &background;
    info.title = &Label(Element(card, "Title", {0, 0.5f}, {250, 48}, {560, 80}), "", 60,
                        Color::white(), TextAnchor::MiddleLeft, true);
    GameObject& levels = Element(card, "Levels", {0, 0.5f}, {250, -28}, {400, 60});
    Label(levels, "", 44, Color::white(), TextAnchor::MiddleLeft);
    info.levelsCounter = &levels.AddComponent<IntCounter>();

    GameObject& stars = Element(card, "Stars", {1, 0.5f}, {-36, -28}, {210, 64});
    info.stars = &stars.AddComponent<LevelPackStars>();
    Picture(Element(stars, "Icon", {0, 0.5f}, {0, 0}, {60, 60}), look.star, GOLD);
    GameObject& starCount = Element(stars, "Count", {1, 0.5f}, {0, 0}, {140, 64});
    Label(starCount, "", 44, Color::white(), TextAnchor::MiddleRight, true);
    info.stars->counter = &starCount.AddComponent<IntCounter>();

    // 880 wide (960 - 80), which leaves 40 free on both sides of the card. The progress bar has
    // the same size and covers the track when full.
    GameObject& track = Element(card, "Track", {0.5f, 0}, {0, 26}, {CARD_SIZE.x - 80, 18});
    Picture(track, look.rounded, Color{0, 0, 0, 0.12f}, true);
    GameObject& bar = Element(track, "Progress", {0.5f, 0.5f}, {0, 0}, {CARD_SIZE.x - 80, 18});
    info.progressBar = &Picture(bar, look.rounded, Color::white());
    // Picture made this a simple image that keeps its proportions, which would not stretch along
    // the 18 high track. Filled draws only a part of the image, and letting the proportions go
    // spreads it over the full length.
    info.progressBar->type = ImageType::Filled;
    info.progressBar->preserveAspect = false;
    if (RightToLeftLayout()) {  // the badge on the right, the bar filling from the right
        // The icon and count belong to the stars and the bar to the track, not to the card, so
        // each group has a call of its own. What lies in the badge is centred and needs none.
        MirrorChildren(card);
        MirrorChildren(stars);
        MirrorChildren(track);
    }
    return info;
}

// The template of one pack card, run by the card factory on a bare object, which is why the
// RectTransform is added here.
void BuildCard(GameObject& card, const Look& look) {
    card.AddComponent<RectTransform>().sizeDelta = CARD_SIZE;
    auto* rect = card.GetComponent<RectTransform>();
    // Hung by the middle of its top edge, like the column it goes into.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    LevelPackInfoView& info = BuildInfoView(card, look);
    card.AddComponent<LevelPackButton>().info = &info;
}

// The template of one level button. The normal face and the lock cover the same cell, and the
// outline of the active level lies over both; LevelButton gets a pointer to each of the three.
void BuildLevelButton(GameObject& object, const Look& look) {
    object.AddComponent<RectTransform>().sizeDelta = LEVEL_SIZE;
    Image& touch = object.AddComponent<Image>();
    touch.color = Color::clear();  // the whole cell takes the touch
    GameObject& normal = Element(object, "Normal", {0.5f, 0.5f}, {0, 0}, LEVEL_SIZE);
    Picture(normal, look.rounded, LEVEL, true);
    GameObject& number = Element(normal, "Number", {0.5f, 0.5f}, {0, 0}, {150, 90});
    number.transform().SetLocalPosition(Vector3(0, 20, 0));
    Text& label = Label(number, "", 64, Color::white(), TextAnchor::MiddleCenter, true);
    GameObject& starRow = Element(normal, "Stars", {0.5f, 0}, {0, 16}, {150, 50});
    auto& stars = starRow.AddComponent<LevelButtonStars>();
    stars.image = &Picture(starRow, look.empty, GOLD);
    // One image shows the whole row, so every pattern it may need is handed over here. A level
    // with another number of stars needs its rows added to Look, to MakeLook and to this list.
    stars.empty = look.empty;
    stars.variant0 = look.v0;
    stars.variant1 = look.v1;
    stars.variant00 = look.v00;
    stars.variant10 = look.v10;
    stars.variant11 = look.v11;
    stars.variant000 = look.v000;
    stars.variant100 = look.v100;
    stars.variant110 = look.v110;
    stars.variant111 = look.v111;

    GameObject& lock = Element(object, "Lock", {0.5f, 0.5f}, {0, 0}, LEVEL_SIZE);
    Picture(lock, look.rounded, LOCKED_LEVEL, true);
    Picture(Element(lock, "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70}), look.lock, MUTED);
    // 10 larger than the cell each way, so the outline shows 5 beyond the face on every side.
    GameObject& active =
        Element(object, "Active", {0.5f, 0.5f}, {0, 0}, LEVEL_SIZE + Vector2{10, 10});
    Picture(active, look.outline, ACCENT, true);

    auto& button = object.AddComponent<LevelButton>();
    button.number = &label;
    button.normal = &normal;
    button.lock = &lock;
    button.active = &active;
    button.stars = &stars;
}

void BuildHomeStars(GameObject& screen, const Look& look) {
    GameObject& home = Element(screen, "HomeStars", {0, 1}, {40, -40}, {360, 120});
    Picture(home, look.rounded, Color::white().WithAlpha(0.08f), true);
    Picture(Element(home, "Icon", {0, 0.5f}, {20, 0}, {84, 84}), look.star, GOLD);
    GameObject& count = Element(home, "Count", {1, 0.5f}, {-24, 0}, {230, 100});
    Label(count, "", 52, Color::white(), TextAnchor::MiddleRight, true);
    home.AddComponent<HomeStarsView>().counter = &count.AddComponent<IntCounter>();
    if (RightToLeftLayout())  // the star on the right of its count
        MirrorChildren(home);
}

// Between the stars and the settings gear, above the list (the pack panel covers it while open).
void BuildDailyCard(GameObject& screen, const Look& look) {
    // Set 110 to the right of the middle to clear the star count: on a canvas 1080 wide the card
    // runs from 430 to 870, while the star count ends at 400 (40 + 360).
    GameObject& card = Element(screen, "DailyCard", {0.5f, 1}, {110, -40}, {440, 120});
    Picture(card, look.rounded, ACCENT, true).catchesTouches = true;
    auto& daily = card.AddComponent<VarnFramework::Daily::DailyCard>();
    daily.title = &Label(Element(card, "Title", {0.5f, 1}, {0, -8}, {420, 60}), "", 40, CARD_TEXT,
                         TextAnchor::MiddleCenter, true);
    daily.status = &Label(Element(card, "Status", {0.5f, 0}, {0, 8}, {420, 50}), "", 34, CARD_TEXT,
                          TextAnchor::MiddleCenter);
}

// The list, between the title and the tab bar.
void BuildPackList(GameObject& screen, GameObject& aboveBar, const Look& look) {
    // Made without a size and then stretched: with its anchors in opposite corners the list
    // follows the area above the tab bar, and the offsets take only LIST_TOP off its top.
    GameObject& viewport = Element(aboveBar, "PackList", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rect = viewport.GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, -LIST_TOP});
    viewport.AddComponent<Image>().color = Color::clear();  // drags start anywhere on the list
    // Cuts off the cards that scroll past the list's edges, which would otherwise be drawn over
    // the title.
    viewport.AddComponent<RectMask2D>();
    GameObject& column = Element(viewport, "Cards", {0.5f, 1}, {0, 0}, {1080, 0});
    auto& layout = column.AddComponent<VerticalLayout>();
    layout.spacing = 36;
    layout.paddingTop = 10;
    layout.paddingBottom = 40;
    // An element without a picture, ahead of the cards. It adds its own 10 and one spacing of 36
    // to the padding of 10, so a card right after it starts 56 below the column's top.
    Element(column, "Top", {0.5f, 1}, {0, 0}, {10, 10});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.content = column.GetComponent<RectTransform>();
    scroll.SetEnabled(false);  // until the cards are in
    auto& list = viewport.AddComponent<LevelPacksView>();
    list.container = scroll.content;
    list.scrollRect = &scroll;

    // The factory has an object of its own outside the column, so that the layout does not count
    // it as a card.
    auto& factory = Element(screen, "LevelPackButtonFactory", {0.5f, 0.5f}, {0, 0}, {0, 0})
                        .AddComponent<LevelPackButtonFactory>();
    factory.pooled = true;
    // `look` is captured by value: the template also runs after this function has returned, when
    // the caller's Look is gone.
    factory.objectTemplate = {"LevelPackButton",
                              [look](GameObject& card) { BuildCard(card, look); }};
}

// The open pack's panel, its middle 30 above the tab bar.
void BuildPackPanel(GameObject& screen, GameObject& aboveBar, const Look& look) {
    GameObject& panel = Element(aboveBar, "LevelPackView", {0.5f, 0}, {0, 30}, PANEL_SIZE);
    auto* rect = panel.GetComponent<RectTransform>();
    rect->pivot = {0.5f, 0.5f};
    panel.AddComponent<CanvasGroup>();
    Image& background = Picture(panel, look.rounded, PANEL, true);
    background.catchesTouches = true;  // the list beneath takes no touches through the panel

    GameObject& header = Element(panel, "Header", {0.5f, 1}, {0, -24}, CARD_SIZE);
    LevelPackInfoView& info = BuildInfoView(header, look);
    // The header only shows the pack, so it gives up the touches BuildInfoView turned on; they
    // fall to the panel's background, which still keeps them from the list.
    info.background->catchesTouches = false;

    GameObject& viewport = Element(panel, "Levels", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* area = viewport.GetComponent<RectTransform>();
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    // Leaves 10 at each side, 24 at the bottom and 298 at the top (250 + 48): the header's height
    // with 24 above it and 24 below. The grid's width, 1000 - 20 = 980, matches what is left
    // between the sides.
    area->SetOffsetMin({10, 24});
    area->SetOffsetMax({-10, -(CARD_SIZE.y + 48)});
    viewport.AddComponent<Image>().color = Color::clear();
    viewport.AddComponent<RectMask2D>();
    GameObject& grid = Element(viewport, "Grid", {0.5f, 1}, {0, -24}, {PANEL_SIZE.x - 20, 0});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.content = grid.GetComponent<RectTransform>();

    // The positive offset pushes the button 16 out over the panel's corner. It is not cut off
    // because the mask is on the levels' viewport and not on the panel, and coming after the
    // header it is drawn over it.
    GameObject& close = Element(panel, "Close", {1, 1}, {16, 16}, {110, 110});
    Image& closeBackground = Picture(close, look.circle, Color::white().WithAlpha(0.3f));
    closeBackground.catchesTouches = true;
    Picture(Element(close, "Icon", {0.5f, 0.5f}, {0, 0}, {60, 60}), look.close, Color::white());
    close.AddComponent<CloseLevelPackButton>();
    close.AddComponent<VarnFramework::Tabs::BackHandler>();  // the back key closes the open pack
    // BuildInfoView has already mirrored what is inside the header. Of the panel's own children
    // only the close button is off the middle, so it is the one that moves.
    if (RightToLeftLayout())  // the close button on the top left corner
        MirrorChildren(panel);

    auto& view = panel.AddComponent<LevelPackView>();
    view.container = scroll.content;
    view.closeButtonBackground = &closeBackground;
    view.scrollRect = &scroll;
    // A second group besides the panel's own, so the level buttons can be faded without the
    // header.
    view.content = &grid.AddComponent<CanvasGroup>();
    view.info = &info;
    // A cell is 26 wider and 24 taller than LEVEL_SIZE, so buttons one cell apart do not touch,
    // and the active outline of 174 by 186 still fits.
    view.cellSize = {190, 200};
    // The level buttons come from the factory later, out of reach of the mirroring above, so the
    // view is told the direction.
    view.rightToLeft = RightToLeftLayout();

    auto& factory = Element(screen, "LevelButtonFactory", {0.5f, 0.5f}, {0, 0}, {0, 0})
                        .AddComponent<LevelButtonFactory>();
    factory.pooled = true;
    // Asks for 30 buttons ahead of need: each is a small tree of objects, and opening a pack takes
    // many at once.
    factory.prewarmCount = 30;
    factory.objectTemplate = {"LevelButton",
                              [look](GameObject& button) { BuildLevelButton(button, look); }};
}

// A locked window: a panel of `color`, an icon, a title, a line and a close button; gives the
// panel's picture and the object to add more to.
Image& BuildLockedWindow(GameObject& window, const Look& look, Color color, const Sprite& icon,
                         Color iconColor, const char* title, const char* line) {
    window.AddComponent<RectTransform>().sizeDelta = {860, 700};
    window.AddComponent<CanvasGroup>();
    Image& background = Picture(window, look.rounded, color, true);
    // Keeps a touch on the panel from reaching what lies behind it; both locked windows are set to
    // hide on a click outside (hideOnFadeClick).
    background.catchesTouches = true;
    Picture(Element(window, "Icon", {0.5f, 1}, {0, -70}, {170, 170}), icon, iconColor);
    Label(Element(window, "Title", {0.5f, 1}, {0, -270}, {760, 100}), LevelPackText(title), 72,
          Color::white(), TextAnchor::MiddleCenter, true);
    Text& text = Label(Element(window, "Text", {0.5f, 1}, {0, -390}, {720, 140}),
                       LevelPackText(line), 44, Color::white().WithAlpha(0.85f));
    // Label turns wrapping off, but a sentence may run past its 720 wide box, the more so in a
    // wordy language.
    text.wrap = true;
    GameObject& close = Element(window, "Close", {1, 1}, {-24, -24}, {110, 110});
    Picture(close, look.close, Color::white().WithAlpha(0.8f)).catchesTouches = true;
    close.AddComponent<VarnFramework::Windows::CloseWindowButton>();
    if (RightToLeftLayout())  // the close button in the top left corner
        MirrorChildren(window);
    return background;
}

// The templates run when a window is made, and LevelPackText is called inside them, so the words
// are looked up then and not when this registers them.
void RegisterLockedWindows(const Look& look) {
    using namespace VarnFramework::Windows;
    ReplaceResourceWindowTemplate<LevelPackLockedWindow>(
        "LevelPackLockedWindow", [look](GameObject& window) {
            // The panel starts white, and the window gets its picture so that it can be tinted;
            // the star pack's window below keeps the fixed PANEL colour.
            Image& background =
                BuildLockedWindow(window, look, Color::white(), look.lock, Color::white(),
                                  IDS_LEVEL_PACK_LOCKED_TITLE, IDS_LEVEL_PACK_LOCKED_TEXT);
            auto& locked = window.AddComponent<LevelPackLockedWindow>();
            locked.background = &background;
            locked.hideOnFadeClick = true;
        });
    ReplaceResourceWindowTemplate<StarPackLockedWindow>(
        "StarPackLockedWindow", [look](GameObject& window) {
            BuildLockedWindow(window, look, PANEL, look.star, GOLD, IDS_STAR_PACK_LOCKED_TITLE,
                              IDS_STAR_PACK_LOCKED_TEXT);
            // Added after BuildLockedWindow has mirrored the window, so it has to stay centred or
            // be mirrored separately.
            GameObject& counter = Element(window, "Counter", {0.5f, 0}, {0, 60}, {700, 100});
            auto& locked = window.AddComponent<StarPackLockedWindow>();
            locked.counterText = &Label(counter, "", 64, GOLD, TextAnchor::MiddleCenter, true);
            locked.hideOnFadeClick = true;
        });
}

}  // namespace

GameObject& BuildLevelPacksScreen(GameObject& screen, const Graphics& graphics) {
    const Look look = MakeLook(graphics);
    GameObject& safe = SideScreenSafeArea(screen);
    // The placeholder and the title are both optional: when one is absent, its step is skipped and
    // the rest is still built.
    if (Transform* placeholder = safe.transform().Find("Placeholder"))
        screen.manager().Destroy(placeholder->gameObject());
    if (Transform* title = safe.transform().Find("Title")) {
        if (auto* text = title->gameObject().GetComponent<Text>())
            text->text = IDS_LEVEL_PACKS_TITLE;  // a localized text: the key is enough
    }
    BuildHomeStars(safe, look);
    // The list and the pack panel each get an area of their own above the tab bar. In a shared one
    // the panel would lie as deep as the list, under the top row that is made between them.
    BuildPackList(screen, MakeAboveTabBar(screen.manager(), screen), look);
    GameObject& topRow = MakeSafeArea(screen.manager(), "TopRow", screen);
    BuildDailyCard(topRow, look);
    // Drawn over the top row: on a notched screen the open panel reaches up over it, and its
    // close button must not lie under the gear.
    BuildPackPanel(screen, MakeAboveTabBar(screen.manager(), screen), look);
    RegisterLockedWindows(look);
    return topRow;
}

}  // namespace varn
