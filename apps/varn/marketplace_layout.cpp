/*
 * Fills the shell's marketplace screen with a hint, a grid of skin buttons and a promotion banner.
 * The economy config is read here only for the number of skins; that many identical buttons are
 * made, and none is told its skin, so the order of creation is what ties a button to one. Each
 * card carries a switch that shows a state without changing it by itself. The shell has to be
 * built first, since without its screen and canvas nothing is made here.
 */
#include "apps/varn/marketplace_layout.h"

#include <exception>
#include <fstream>

#include "apps/varn/engagement_windows_layout.h"
#include "apps/varn/shell_scene.h"
#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "core/content_folder.h"
#include "core/json_text.h"
#include "core/log.h"
#include "economy/economy_config.h"
#include "framework/varn_toggle.h"
#include "localization/text_localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/marketplace_camera.h"
#include "screens/marketplace_skin_button.h"
#include "screens/marketplace_skin_pictures.h"

namespace varn {
namespace {

using namespace platform;
using VarnFramework::Economy::EconomyConfig;
using namespace VarnFramework::Marketplace;

// The screen's own words (keys of content/languages/).
constexpr const char* HINT_TEXT = "IDS_MARKETPLACE_HINT";

constexpr Color CARD = palette::PANEL;
constexpr Color ACCENT = palette::ACCENT;
constexpr Color TRACK_OFF = palette::SECONDARY;
constexpr Color MUTED = palette::DIM;

constexpr int COLUMNS = 3;
constexpr Vector2 CARD_SIZE{310, 430};
constexpr float PICTURE_SIZE = 260;
constexpr Vector2 TRACK_SIZE{160, 80};
constexpr float KNOB_SIZE = 64;
// The hint hangs 330 down and is 100 high, so it ends at 430 and the cards start 30 below it.
constexpr float GRID_TOP = -460;
constexpr float GAP = 30;
constexpr Vector2 MARKET_BANNER_SIZE{540, 150};

// The number of skins the shipped catalogue lists (0, logged, when it cannot be read).
int ShippedSkinCount() {
    EconomyConfig config;
    const auto path = ContentFolder() / "config" / "economy_config.json";
    try {
        std::ifstream file(path);
        config.Load(ReadJsonText(file), "EconomyConfig");
    } catch (const std::exception& e) {
        LogError("[Marketplace] " + path.string() + ": " + e.what());
    }
    return static_cast<int>(config.SkinItems().size());
}

void AddSwitch(SceneManager& scenes, const Graphics& graphics, GameObject& card,
               SkinShopItemButton& button) {
    GameObject& track = MakeElement(scenes, "Switch", card, {0.5f, 0}, {0, 25}, TRACK_SIZE);
    Image& background = track.AddComponent<Image>();
    background.sprite = graphics.sprite(SpriteShape::RoundedSquare);
    background.type = ImageType::Sliced;
    background.color = TRACK_OFF;
    background.catchesTouches = false;
    // The knob starts in the off position: -(160 - 64) / 2 + 8 = -40 from the track's middle,
    // which puts its left edge 8 inside the track's.
    GameObject& knob =
        MakeElement(scenes, "Knob", track, {0.5f, 0.5f}, {-(TRACK_SIZE.x - KNOB_SIZE) / 2 + 8, 0},
                    {KNOB_SIZE, KNOB_SIZE});
    // Neither the knob nor the track takes touches, so a press on the switch goes to the card.
    Image& knobImage = knob.AddComponent<Image>();
    knobImage.sprite = graphics.sprite(SpriteShape::Circle);
    knobImage.catchesTouches = false;
    auto& toggle = track.AddComponent<VarnFramework::VarnToggle>();
    toggle.background = &background;
    toggle.button = knob.GetComponent<RectTransform>();
    toggle.activeColor = ACCENT;
    toggle.inactiveColor = TRACK_OFF;
    toggle.toggleOnClick = false;  // the card stores the change; the switch shows it
    button.activeToggle = &toggle;
}

void AddSkinButton(SceneManager& scenes, const Graphics& graphics, GameObject& list, int index) {
    // Places the cards row by row, with the columns centred on the list's middle. Index 5 is row
    // 1, column 2, so it lies at x = (2 - 1) * 340 = 340 and y = -460.
    const int row = index / COLUMNS, column = index % COLUMNS;
    const Vector2 at{(column - (COLUMNS - 1) / 2.0f) * (CARD_SIZE.x + GAP),
                     -row * (CARD_SIZE.y + GAP)};
    GameObject& card = MakeElement(scenes, "SkinShopItemButton", list, {0.5f, 1}, at, CARD_SIZE);
    Image& panel = card.AddComponent<Image>();
    panel.sprite = graphics.sprite(SpriteShape::RoundedSquare);
    panel.type = ImageType::Sliced;
    panel.color = CARD;
    GameObject& picture =
        MakeElement(scenes, "Picture", card, {0.5f, 1}, {0, -25}, {PICTURE_SIZE, PICTURE_SIZE});
    // No sprite is set here; the button gets a pointer to the image instead. The kept proportions
    // let a picture of another shape fit the square without being stretched.
    Image& pictureImage = picture.AddComponent<Image>();
    pictureImage.preserveAspect = true;
    pictureImage.catchesTouches = false;
    auto& button = card.AddComponent<SkinShopItemButton>();
    button.skinBackground = &pictureImage;
    AddSwitch(scenes, graphics, card, button);
}

}  // namespace

void BuildMarketplace(SceneManager& scenes, const Graphics& graphics) {
    // Both are looked up by name, so renaming either object in the shell ends in the error below
    // and a screen left as it was.
    GameObject* screen = scenes.Find("MarketplaceScreen");
    GameObject* canvas = scenes.Find("ScreensCanvas");
    if (!screen || !canvas) {
        LogError("[Marketplace] The shell has no marketplace screen.");
        return;
    }
    GameObject& safe = SideScreenSafeArea(*screen);
    if (Transform* placeholder = safe.transform().Find("Placeholder"))
        scenes.DestroyImmediate(placeholder->gameObject());
    auto& camera = canvas->AddComponent<FrameworkCamera>();
    camera.background = canvas->GetComponent<Image>();

    scenes.CreateGameObject("SkinPictures").AddComponent<SkinPictures>(graphics.renderer());

    Text& hint =
        MakeElement(scenes, "Hint", safe, {0.5f, 1}, {0, -330}, {960, 100}).AddComponent<Text>();
    hint.text = HINT_TEXT;
    hint.fontSize = 40;
    hint.color = MUTED;
    hint.catchesTouches = false;
    // The text set above is a key, so this has to come after it.
    VarnFramework::Localization::Localize(hint);
    // The buttons alone under one parent: a button's place among its siblings is its skin's place
    // in the catalogue.
    GameObject& list = MakeElement(scenes, "SkinList", safe, {0.5f, 1}, {0, GRID_TOP},
                                   {COLUMNS * (CARD_SIZE.x + GAP), 0});
    const int count = ShippedSkinCount();
    for (int i = 0; i < count; ++i)
        AddSkinButton(scenes, graphics, list, i);
    // Has to follow the loop, because it moves only the buttons that exist by then.
    if (RightToLeftLayout())  // the first skin on the top right, a short last row on the right
        MirrorChildren(list);
    // The banner in the band between the cards and the tab bar, standing on the bar's real top.
    AddCrossPromoBanner(MakeAboveTabBar(scenes, *screen),
                        VarnFramework::CrossPromo::CrossPromoPlacement::Market, {0.5f, 0},
                        {0.5f, 0}, {0, GAP / 2}, MARKET_BANNER_SIZE, true);
}

}  // namespace varn
