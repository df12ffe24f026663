/*
 * Builds the daily bonus and no-hints windows, and the rewards shown in the former, out of
 * interface elements. RegisterEconomyWindows hands the window system a builder function for each
 * window, and AddDailyBonusRewardFactory puts a factory with two reward templates into the scene.
 * Each builder carries its own copy of the sprites in a Look. A builder creates the elements, adds
 * the component that drives them and stores their addresses in its fields; numbers and progress
 * are left for those components to fill in.
 */
#include "apps/varn/economy_windows_layout.h"

#include <algorithm>

#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "framework/window_factory.h"
#include "localization/text_localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/daily_bonus_window.h"
#include "screens/no_hints_window.h"

namespace varn {
namespace {

using namespace platform;
namespace DailyBonus = VarnFramework::DailyBonus;
namespace NoHints = VarnFramework::NoHints;

constexpr Color ACCENT = palette::ACCENT;
constexpr Color SECONDARY = palette::SECONDARY;
constexpr Color MUTED = palette::MUTED;
constexpr Color BAR = ColorFromRgb(0x40475e);
// Goes on the ACCENT buttons; the SECONDARY one has white text.
constexpr Color DARK_TEXT = palette::BACKGROUND;
constexpr Color HINT_YELLOW = ColorFromRgb(0xffd166);

constexpr float PANEL_WIDTH = 900;
constexpr Vector2 BUTTON_SIZE{400, 150};
// Leaves 120 free on either side of the bar in a 900 wide panel, so a marker of 64 centred on an
// end still fits.
constexpr float BAR_WIDTH = 660;
// Shared by the reward container and both reward templates, so that a reward fits its container
// exactly.
constexpr float REWARD_SIZE = 260;

// The sprites the windows are drawn with, copied so that the templates need no graphics later.
struct Look {
    Sprite panel;
    Sprite circle;
    Sprite bulb;
};

Look LookOf(const Graphics& graphics) {
    return {graphics.sprite(SpriteShape::RoundedSquare), graphics.sprite(SpriteShape::Circle),
            graphics.sprite(SpriteShape::HintBulb)};
}

Image& Picture(GameObject& object, const Sprite& sprite, Color color) {
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    // Pictures are decoration, so a touch passes through to whatever lies beneath.
    image.catchesTouches = false;
    return image;
}

// A text the code fills in (a number), not a key of the language files.
Text& Number(GameObject& object, float size, Color color) {
    // Stays blank until the component that holds this text writes to it.
    Text& label = MakeText(object, "", size, color);
    label.fontStyle = FontStyle::Bold;
    label.catchesTouches = false;
    return label;
}

// A labelled button of kind T at the bottom of a window, `x` from the centre. It has a canvas
// group of its own, so that it shows at half opacity while it cannot be pressed.
template <class T>
T& BottomButton(GameObject& window, const Look& look, const char* name, float x, Vector2 size,
                const char* text, Color color, Color textColor) {
    GameObject& object = MakeElement(window, name, {0.5f, 0}, {x, 60}, size);
    object.AddComponent<CanvasGroup>();
    MakePanel(object, look.panel, color);
    // A margin inside the button, so that a long label shrinks before it touches the edges.
    MakeLabel(MakeElement(object, "Label", {0.5f, 0.5f}, {0, 0}, {size.x - 30, size.y}), text, 50,
              textColor)
        .fontStyle = FontStyle::Bold;
    // Added last, when the canvas group, panel and label already exist on the button.
    return object.AddComponent<T>();
}

DailyBonus::DailyBonusTimeline& Timeline(GameObject& window, const Look& look) {
    // The bar is the track and the parent of the other two parts. The fill hangs on its left edge
    // with no width yet, and the marker layer is created after the fill so that the markers are
    // drawn over it.
    GameObject& bar = MakeElement(window, "Timeline", {0.5f, 1}, {0, -500}, {BAR_WIDTH, 18});
    MakePanel(bar, look.panel, BAR).catchesTouches = false;
    GameObject& fill = MakeElement(window.manager(), "Fill", bar, {0, 0.5f}, {0, 0}, {0, 18});
    MakePanel(fill, look.panel, ACCENT).catchesTouches = false;
    GameObject& markers = MakeStretched(window.manager(), "Markers", bar);
    auto& timeline = bar.AddComponent<DailyBonus::DailyBonusTimeline>();
    timeline.bar = bar.GetComponent<RectTransform>();
    timeline.fill = fill.GetComponent<RectTransform>();
    timeline.markers = markers.GetComponent<RectTransform>();
    timeline.markerSprite = look.circle;
    timeline.markerSize = 64;
    if (RightToLeftLayout()) {  // the days run from the right, the fill with them
        timeline.rightToLeft = true;
        // Has to come after the fill and the markers are made, since it works on the children the
        // bar has by then. The flag above tells the timeline about the same change of direction,
        // so the two belong together.
        MirrorChildren(bar);
    }
    return timeline;
}

// Apart from the timeline's own children, everything here is centred at x = 0, so this window
// needs no mirroring of its own for right-to-left languages. The button is placed from the bottom
// edge and the other elements from the top, so the space between them depends on the window's
// height.
void BuildDailyBonusWindow(GameObject& window, const Look& look) {
    MakeWindowPanel(window, look.panel, {PANEL_WIDTH, 1120}, "IDS_DAILY_BONUS_TITLE");
    auto& bonus = window.AddComponent<DailyBonus::DailyBonusWindow>();
    MakeLabel(MakeElement(window, "DayCaption", {0.5f, 1}, {0, -200}, {400, 70}),
              "IDS_DAILY_BONUS_DAY", 48, MUTED);
    bonus.dayText =
        &Number(MakeElement(window, "Day", {0.5f, 1}, {0, -270}, {300, 150}), 120, Color::white());
    bonus.timeline = &Timeline(window, look);
    GameObject& reward =
        MakeElement(window, "Reward", {0.5f, 1}, {0, -600}, {REWARD_SIZE, REWARD_SIZE});
    // The container holds just the circle at this point; a reward added to it later becomes a
    // later child and therefore covers the circle.
    bonus.rewardContainer = reward.GetComponent<RectTransform>();
    // The circle comes first among the reward's children, so the picture is drawn over it.
    bonus.circle =
        &Picture(MakeElement(window.manager(), "Circle", reward, {0.5f, 0.5f}, {0, 0}, {180, 180}),
                 look.circle, ACCENT.WithAlpha(0.7f));
    BottomButton<DailyBonus::ClaimDailyBonusButton>(window, look, "Claim", 0, {460, 150},
                                                    "IDS_DAILY_BONUS_CLAIM", ACCENT, DARK_TEXT);
}

void BuildNoHintsWindow(GameObject& window, const Look& look) {
    MakeWindowPanel(window, look.panel, {PANEL_WIDTH, 680}, "IDS_NO_HINTS_TITLE");
    MakeLabel(MakeElement(window, "Body", {0.5f, 1}, {0, -210}, {PANEL_WIDTH - 140, 190}),
              "IDS_NO_HINTS_BODY", 48, MUTED);
    auto& noHints = window.AddComponent<NoHints::NoHintsWindow>();
    // Set for this window and not for the daily bonus one, which keeps the component's default.
    noHints.hideOnFadeClick = true;
    // Half a button plus half the gap of 40: (400 + 40) / 2 = 220. The buttons then reach from
    // -420 to -20 and from 20 to 420, leaving 30 to each side of the 900 wide panel.
    const float x = (BUTTON_SIZE.x + 40) / 2;
    BottomButton<NoHints::GoToMarketButton>(window, look, "Market", -x, BUTTON_SIZE,
                                            "IDS_NO_HINTS_MARKET", SECONDARY, Color::white());
    BottomButton<NoHints::WatchAdButton>(window, look, "WatchAd", x, BUTTON_SIZE,
                                         "IDS_NO_HINTS_WATCH", ACCENT, DARK_TEXT);
    // Runs once both buttons exist, because a button added afterwards would keep its unmirrored
    // side. The offsets -220 and 220 trade places, while centred elements stay put.
    if (RightToLeftLayout())  // the marketplace button on the right, the advert on the left
        MirrorChildren(window);
}

}  // namespace

void RegisterEconomyWindows(const Graphics& graphics) {
    // Captured by value below, because this local ends with the function while the templates can
    // be used long after.
    const Look look = LookOf(graphics);
    VarnFramework::Windows::ReplaceResourceWindowTemplate<DailyBonus::DailyBonusWindow>(
        "DailyBonusWindow", [look](GameObject& window) { BuildDailyBonusWindow(window, look); });
    VarnFramework::Windows::ReplaceResourceWindowTemplate<NoHints::NoHintsWindow>(
        "NoHintsWindow", [look](GameObject& window) { BuildNoHintsWindow(window, look); });
}

void AddDailyBonusRewardFactory(SceneManager& scenes, const Graphics& graphics) {
    const Look look = LookOf(graphics);
    auto& factory = scenes.CreateGameObject("DailyBonusRewardFactory")
                        .AddComponent<DailyBonus::DailyBonusRewardFactory>();
    factory.hintsRewardTemplate = {
        "HintsReward", [look](GameObject& object) {
            // The template starts from a bare object, so it adds the rectangle itself before
            // anything is placed inside it.
            object.AddComponent<RectTransform>().sizeDelta = {REWARD_SIZE, REWARD_SIZE};
            // Raised by 30 from the middle, the 150 high bulb takes up 85 to 235 of the 260 height
            // and leaves the strip below it for the amount.
            Picture(
                MakeElement(object.manager(), "Bulb", object, {0.5f, 0.5f}, {0, 30}, {150, 150}),
                look.bulb, HINT_YELLOW);
            object.AddComponent<DailyBonus::HintsReward>().amountText =
                &Number(MakeElement(object.manager(), "Amount", object, {0.5f, 0}, {0, 0},
                                    {REWARD_SIZE, 80}),
                        64, Color::white());
        }};
    factory.skinRewardTemplate = {
        "SkinReward", [look](GameObject& object) {
            // The image sits on the reward object itself rather than on a child, so it takes the
            // full square. It begins as a plain white panel, and the component keeps its address
            // so that the picture can be changed.
            object.AddComponent<RectTransform>().sizeDelta = {REWARD_SIZE, REWARD_SIZE};
            object.AddComponent<DailyBonus::SkinReward>().image =
                &Picture(object, look.panel, Color::white());
        }};
}

}  // namespace varn
