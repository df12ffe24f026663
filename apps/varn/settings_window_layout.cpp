/*
 * Builds the settings window in code, registers it as a window template, and adds the gear button
 * to a screen. RegisterSettingsWindow collects the sprites in a Look and hands over a builder; the
 * window's objects are made only when that builder runs. BuildSettingsWindow then lays out the
 * panel, title, close button and banner, and walks ROWS, whose entries each point to an
 * instantiation of AddSwitchRow. The panel's height and the place of each row both follow from
 * that list, so the two stay in step.
 */
#include "apps/varn/settings_window_layout.h"

#include <algorithm>
#include <array>

#include "apps/varn/engagement_windows_layout.h"
#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "framework/close_window_button.h"
#include "framework/window_factory.h"
#include "localization/text_localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/audio_toggle.h"
#include "screens/color_symbols_toggle.h"
#include "screens/settings_button.h"
#include "screens/settings_window.h"

namespace varn {
namespace {

using namespace platform;
using namespace VarnFramework::Settings;

constexpr Color PANEL = palette::PANEL;
constexpr Color ACCENT = palette::ACCENT;
constexpr Color TRACK_OFF = palette::SECONDARY;
constexpr Color MUTED = palette::MUTED;

constexpr float PANEL_WIDTH = 900;
constexpr float HEADER_HEIGHT = 240;
constexpr float ROW_HEIGHT = 170;
constexpr float FOOTER_HEIGHT = 70;
constexpr Vector2 TRACK_SIZE{200, 100};
constexpr float KNOB_SIZE = 80;

// The sprites the window is drawn with, copied so that the template needs no graphics later.
struct Look {
    // RegisterSettingsWindow fills these by position, so a change of order here must be made there
    // too.
    Sprite panel, knob, close;
};

// Returns the new image so that a caller can still change it, as the switch does to let touches
// through to its row.
Image& Picture(GameObject& object, const Sprite& sprite, Color color, bool sliced) {
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.type = sliced ? ImageType::Sliced : ImageType::Simple;
    image.color = color;
    return image;
}

Text& Label(GameObject& object, const char* text, float size, Color color, TextAnchor alignment) {
    Text& label = MakeLabel(object, text, size, color);
    label.alignment = alignment;  // mirrored for right-to-left reading on the first frame
    return label;
}

// One row: its label, and the switch of kind T (a VarnButton with an inner `toggle`) that the
// whole row catches touches for.
template <class T>
void AddSwitchRow(GameObject& panel, const Look& look, int index, const char* name,
                  const char* label) {
    // Rows stack downwards from the header: indexes 0, 1 and 2 give -240, -410 and -580. The last
    // row ends 750 units down, 70 above the panel's foot.
    const float y = -HEADER_HEIGHT - ROW_HEIGHT * static_cast<float>(index);
    GameObject& row = MakeElement(panel, name, {0.5f, 1}, {0, y}, {PANEL_WIDTH - 80, ROW_HEIGHT});
    Picture(row, look.panel, Color::clear(), true);  // the whole row takes the touch
    // 30 + 520 on the left and 200 + 30 on the right take 780 of the row's 820 units, which leaves
    // 40 between label and switch.
    Label(MakeElement(row, "Label", {0, 0.5f}, {30, 0}, {520, ROW_HEIGHT}), label, 56,
          Color::white(), TextAnchor::MiddleLeft);

    GameObject& track = MakeElement(row, "Switch", {1, 0.5f}, {-30, 0}, TRACK_SIZE);
    Image& background = Picture(track, look.panel, TRACK_OFF, true);
    background.catchesTouches = false;
    // The knob starts at the off end: -(200 - 80) / 2 + 10 = -50 from the track's centre, which
    // leaves the same 10 units to its left as above and below it.
    GameObject& knob =
        MakeElement(track, "Knob", {0.5f, 0.5f}, {-(TRACK_SIZE.x - KNOB_SIZE) / 2 + 10, 0},
                    {KNOB_SIZE, KNOB_SIZE});
    Picture(knob, look.knob, Color::white(), false).catchesTouches = false;
    auto& toggle = track.AddComponent<VarnFramework::VarnToggle>();
    toggle.background = &background;
    toggle.button = knob.GetComponent<RectTransform>();
    toggle.activeColor = ACCENT;
    toggle.inactiveColor = TRACK_OFF;
    toggle.toggleOnClick = false;  // the row's button stores the change; the switch shows it

    // T gets its toggle only after it has been added, so its constructor cannot use it. What it
    // animates is the switch, not the whole row.
    T& button = row.AddComponent<T>();
    button.toggle = &toggle;
    button.animationTarget = &track.transform();
    if (RightToLeftLayout())  // the label on the right, its switch on the left
        MirrorChildren(row);
}

// A plain function pointer hides the component type, so rows with different switch classes fit in
// one array.
struct Row {
    void (*add)(GameObject&, const Look&, int, const char*, const char*);
    const char* name;
    const char* label;
};

// The window's switches, top to bottom.
constexpr std::array ROWS = {
    Row{&AddSwitchRow<SfxToggle>, "SfxToggle", "IDS_SOUND_EFFECTS"},
    Row{&AddSwitchRow<MusicToggle>, "MusicToggle", "IDS_MUSIC"},
    Row{&AddSwitchRow<ColorSymbolsToggle>, "ColorSymbolsToggle", "IDS_COLOR_SYMBOLS"},
};

void BuildSettingsWindow(GameObject& window, const Look& look) {
    // With three rows this is 240 + 170 * 3 + 70 = 820; the banner added at the end is not
    // counted.
    const float height = HEADER_HEIGHT + ROW_HEIGHT * ROWS.size() + FOOTER_HEIGHT;
    window.AddComponent<RectTransform>().sizeDelta = {PANEL_WIDTH, height};
    window.AddComponent<CanvasGroup>();
    Picture(window, look.panel, PANEL, true);
    window.AddComponent<SettingsWindow>();
    Label(MakeElement(window, "Title", {0.5f, 1}, {0, -50}, {PANEL_WIDTH - 240, 140}),
          "IDS_SETTINGS", 80, Color::white(), TextAnchor::MiddleCenter)
        .fontStyle = FontStyle::Bold;
    for (size_t i = 0; i < ROWS.size(); ++i)
        ROWS[i].add(window, look, static_cast<int>(i), ROWS[i].name, ROWS[i].label);

    GameObject& close = MakeElement(window, "Close", {1, 1}, {-30, -30}, {130, 130});
    Picture(close, look.close, MUTED, false);
    close.AddComponent<VarnFramework::Windows::CloseWindowButton>();
    AddCrossPromoBanner(window, VarnFramework::CrossPromo::CrossPromoPlacement::Settings, {0.5f, 0},
                        {0.5f, 1}, {0, -40});
}

}  // namespace

void RegisterSettingsWindow(const Graphics& graphics) {
    using namespace VarnFramework::Windows;
    const Look look{graphics.sprite(SpriteShape::RoundedSquare),
                    graphics.sprite(SpriteShape::Circle), graphics.sprite(SpriteShape::Close)};
    ReplaceResourceWindowTemplate<SettingsWindow>(
        "SettingsWindow", [look](GameObject& window) { BuildSettingsWindow(window, look); });
}

void AddSettingsButton(GameObject& parent, const Graphics& graphics) {
    GameObject& button = MakeElement(parent, "SettingsButton", {1, 1}, {-30, -30}, {140, 140});
    Picture(button, graphics.sprite(SpriteShape::Gear), MUTED, false);
    button.AddComponent<VarnFramework::Home::SettingsButton>();
}

}  // namespace varn
