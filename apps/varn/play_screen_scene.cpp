/*
 * Puts the play screen's HUD together under the shell's "GameplayScreen" and supplies the contents
 * of the result window and the loading overlay. BuildPlayScreen makes the HUD at once, while the
 * two windows go into the shared template list as callbacks that fill a window object when one is
 * made. Builder does the work in both cases: its small helpers make objects with their graphics,
 * and the larger methods join them and store pointers to the parts in the view components. Here
 * just the starting look, the places and the wiring are set; later changes are up to those views.
 */
#include "apps/varn/play_screen_scene.h"

#include "apps/varn/engagement_windows_layout.h"
#include "apps/varn/ui_layout.h"
#include "apps/varn/ui_palette.h"
#include "framework/safe_area.h"
#include "framework/tab_bar.h"
#include "localization/text_localization.h"
#include "platform/render/color.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/async_loader.h"
#include "screens/daily_view.h"
#include "screens/gameplay_ui.h"
#include "screens/result_window.h"

namespace varn {
namespace {

using namespace platform;
using namespace VarnFramework::Gameplay::UI;
using VarnFramework::Gameplay::GameplaySafeArea;
using namespace VarnFramework::Result;

constexpr Color PANEL = palette::PANEL;
constexpr Color ACCENT = palette::ACCENT;
constexpr Color MUTED = palette::MUTED;
constexpr Color STAR_LIT = ColorFromRgb(0xf7c948);
constexpr Color STAR_DIM = ColorFromRgb(0x59607a);
constexpr Color BAR_BACK = palette::BACKGROUND;
// The tab bar's height on the gameplay screen in canvas units; the button bar stands on it.
constexpr float TAB_BAR_HEIGHT = VarnFramework::Tabs::TabBar::GAMEPLAY_HEIGHT;
// Both the HUD row and the result window make this many star objects up front. The HUD row fits
// them in its 560 units: centres reach 220 to each side, and with half a star of 45 the row takes
// 530. A larger count needs a wider row or a smaller step.
constexpr int MAX_STARS = 5;
constexpr float BAR_HEIGHT = 160;
// The stars row under the level's name: its top edge below the screen's top, and its height.
constexpr float STARS_TOP = 250, STARS_HEIGHT = 100;

// Holds nothing but references, so a fresh one is made for each build and dropped afterwards. Both
// references have to stay valid until the last window has been built from a template.
struct Builder {
    SceneManager& scenes;
    const Graphics& graphics;

    GameObject& Element(const char* name, GameObject& parent, Vector2 anchor, Vector2 at,
                        Vector2 size) {
        return MakeElement(scenes, name, parent, anchor, at, size);
    }
    GameObject& Stretched(const char* name, GameObject& parent) {
        return MakeStretched(scenes, name, parent);
    }
    Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                std::string text, float fontSize, Color color, FontStyle style) {
        // `text` is moved into the component here, so the key test below has to read label.text;
        // the parameter may be empty by then.
        Text& label =
            MakeText(Element(name, parent, anchor, at, size), std::move(text), fontSize, color);
        label.fontStyle = style;
        // Captions are keys; the texts views write later (names, counts) are the same in every
        // language and stay as written.
        if (label.text.starts_with("IDS_"))
            VarnFramework::Localization::Localize(label);
        return label;
    }
    Image& Picture(GameObject& object, SpriteShape shape, Color color) {
        Image& image = object.AddComponent<Image>();
        image.sprite = graphics.sprite(shape);
        image.color = color;
        image.preserveAspect = true;
        return image;
    }
    Image& Panel(GameObject& object, Color color) {
        return MakePanel(object, graphics.sprite(SpriteShape::RoundedSquare), color);
    }
    // B is the component that gives the button its behaviour. It goes on after the panel and the
    // caption, on the same object as the panel, and is returned so that a caller can set its
    // fields. The caption's font stays at 56 whatever the size, so a long text needs a wide
    // button.
    template <class B>
    B& Button(const char* name, GameObject& parent, Vector2 anchor, Vector2 at, Vector2 size,
              const std::string& caption, Color fill, Color textColor) {
        GameObject& object = Element(name, parent, anchor, at, size);
        Panel(object, fill);
        Label(object, "Caption", {0.5f, 0.5f}, {0, 0}, size, caption, 56, textColor,
              FontStyle::Bold);
        return object.AddComponent<B>();
    }
    // A round icon button: a disc behind the icon.
    template <class B>
    B& IconButton(const char* name, GameObject& parent, Vector2 at, SpriteShape icon) {
        GameObject& object = Element(name, parent, {0.5f, 0.5f}, at, {150, 150});
        // The disc goes on the button's own object and the icon on a child. ButtonBar counts on
        // this when it fetches the hints button's Image to get the disc.
        Picture(object, SpriteShape::Circle, Color::white().WithAlpha(0.17f));
        Picture(Element("Icon", object, {0.5f, 0.5f}, {0, 0}, {90, 90}), icon, Color::white());
        return object.AddComponent<B>();
    }

    void StarsRow(GameObject& screen) {
        GameObject& row =
            Element("GameplayStars", screen, {0.5f, 1}, {0, -STARS_TOP}, {560, STARS_HEIGHT});
        for (int i = 0; i < MAX_STARS; ++i) {
            // Centres the row on 0: for five stars the factor runs from -2 to 2, giving -220,
            // -110, 0, 110 and 220.
            const float x = (static_cast<float>(i) - (MAX_STARS - 1) / 2.f) * 110;
            GameObject& star = Element("Star", row, {0.5f, 0.5f}, {x, 0}, {90, 90});
            Picture(Element("Image", star, {0.5f, 0.5f}, {0, 0}, {90, 90}),
                    SpriteShape::StarOutline, STAR_DIM);
            GameplayStar& component = star.AddComponent<GameplayStar>();
            component.activeSprite = graphics.sprite(SpriteShape::Star);
            component.inactiveSprite = graphics.sprite(SpriteShape::StarOutline);
            component.activeColor = STAR_LIT;
            component.inactiveColor = STAR_DIM;
        }
        row.AddComponent<GameplayStarsView>();
    }

    void ButtonBar(GameObject& screen, GameplayUIView& ui) {
        // A strip without height on the tab bar's top edge. The bar's own position is counted from
        // it, so SHOWN_Y holds whatever the tab bar's height is.
        GameObject& area = Element("ButtonArea", screen, {0.5f, 0}, {0, TAB_BAR_HEIGHT}, {1000, 0});
        GameObject& bar =
            Element("Buttons", area, {0.5f, 0}, {0, GameplayUIView::SHOWN_Y}, {600, BAR_HEIGHT});
        // Side by side, 300 apart; while a tutorial hides the hints button, the restart button
        // stands alone in the middle.
        bar.AddComponent<HorizontalLayout>().spacing = 150;
        // The positions are left at 0 because the layout places its children: two buttons of 150
        // with 150 between them are 300 apart from centre to centre and take 450 of the bar's 600.
        IconButton<RestartButton>("RestartButton", bar, {0, 0}, SpriteShape::Restart);
        HintsButton& hints =
            IconButton<HintsButton>("HintsButton", bar, {0, 0}, SpriteShape::HintBulb);
        hints.background = hints.gameObject().GetComponent<Image>();
        hints.stockSprite = graphics.sprite(SpriteShape::Circle);
        hints.emptySprite = graphics.sprite(SpriteShape::Ring);
        GameObject& badge = Element("Count", hints.gameObject(), {1, 1}, {-10, -10}, {64, 64});
        Picture(badge, SpriteShape::Circle, ACCENT);
        hints.numHintsText = &Label(badge, "Number", {0.5f, 0.5f}, {0, 0}, {64, 64}, "0", 40,
                                    BAR_BACK, FontStyle::Bold);
        ui.buttons = bar.GetComponent<RectTransform>();
    }

    void ContinueControl(GameObject& screen, GameplayUIView& ui) {
        GameObject& control = Stretched("GameplayContinueButton", screen);
        control.AddComponent<Image>().color = Color::clear();  // catches every touch
        Text& caption = Label(control, "Caption", {0.5f, 0}, {0, TAB_BAR_HEIGHT + 120}, {900, 110},
                              "IDS_TAP_TO_CONTINUE", 64, Color::white(), FontStyle::Bold);
        control.AddComponent<GameplayContinueButton>().caption = &caption.gameObject();
        // The control covers the whole HUD and its image takes touches even though it is clear, so
        // it starts inactive: left on, it would keep the finger from the board. The view gets the
        // pointer with which it can be switched on.
        control.SetActive(false);
        ui.continueControl = &control;
    }

    // The daily puzzle's date where the level name stands and its streak in a small line above it
    // (the stars and the board leave no room below; both empty outside the daily).
    void DailyLine(GameObject& hud, Text& levelName) {
        // The view sits on an object of its own, while its two labels are children of the HUD and
        // reach it by pointer. The title lies over the level's name, so the two must not show text
        // together.
        auto& view = Stretched("Daily", hud).AddComponent<VarnFramework::Daily::DailyView>();
        view.levelName = &levelName;
        view.title = &Label(hud, "DailyTitle", {0.5f, 1}, {0, -130}, {900, 110}, "", 72,
                            Color::white(), FontStyle::Bold);
        view.status = &Label(hud, "DailyStatus", {0.5f, 1}, {0, -50}, {900, 60}, "", 44,
                             Color::white(), FontStyle::Regular);
    }

    void Hud() {
        // The shell must have put "GameplayScreen" into the scene before this runs. All parts
        // below hang under one HUD object, so its safe area holds for them alike.
        GameObject* screen = scenes.Find("GameplayScreen");
        GameObject& hud = Stretched("GameplayUI", *screen);
        hud.AddComponent<Canvas>();
        // Clear of a notch above and of the tab bar's safe margin below.
        hud.AddComponent<VarnFramework::UI::SafeArea>();
        GameObject& free = Stretched("BoardArea", hud);
        RectTransform& freeRect = *free.GetComponent<RectTransform>();
        // Between the stars row and the button bar at its full height.
        freeRect.SetOffsetMin({40, TAB_BAR_HEIGHT + GameplayUIView::SHOWN_Y + BAR_HEIGHT + 20});
        // 250 + 100 + 20: the board's area begins 370 units below the HUD's top, with 40 left free
        // at each side. Moving the stars or the bar through their constants moves the board's area
        // along.
        freeRect.SetOffsetMax({-40, -(STARS_TOP + STARS_HEIGHT + 20)});
        // The board camera draws into the screen's own picture: its free area is counted from
        // the screen, which slides off to the side while another tab is shown.
        free.AddComponent<GameplaySafeArea>().relativeTo = screen->GetComponent<RectTransform>();
        Text& name = Label(hud, "LevelNumber", {0.5f, 1}, {0, -120}, {900, 130}, "", 84,
                           Color::white(), FontStyle::Bold);
        name.gameObject().AddComponent<LevelNumberView>().text = &name;
        DailyLine(hud, name);
        StarsRow(hud);
        // Added before the next two calls because both store pointers in it: the button bar and
        // the continue control.
        GameplayUIView& ui = hud.AddComponent<GameplayUIView>();
        ButtonBar(hud, ui);
        ContinueControl(hud, ui);
    }

    // The result window: name, stars on their arc, caption, the star pack's bar, the buttons.
    void ResultWindowTemplate(GameObject& window) {
        window.AddComponent<RectTransform>().Stretch();
        window.AddComponent<CanvasGroup>();
        GameObject& panel = Element("Panel", window, {0.5f, 0.5f}, {0, 60}, {940, 1240});
        Panel(panel, PANEL);
        ResultWindow& result = window.AddComponent<ResultWindow>();
        result.levelName = &Label(panel, "LevelName", {0.5f, 1}, {0, -90}, {800, 120}, "", 88,
                                  Color::white(), FontStyle::Bold);

        GameObject& arc = Element("ResultStars", panel, {0.5f, 1}, {0, -340}, {10, 10});
        for (int i = 0; i < MAX_STARS; ++i) {
            // All stars start on one spot; ResultStars spreads them over the arc from the radius,
            // angle and scale set after the loop.
            GameObject& star = Element("ResultStar", arc, {0.5f, 0.5f}, {0, 0}, {170, 170});
            ResultStar& component = star.AddComponent<ResultStar>();
            component.starImage = &Picture(Element("Image", star, {0.5f, 0.5f}, {0, 0}, {170, 170}),
                                           SpriteShape::Star, STAR_DIM);
            component.activeColor = STAR_LIT;
            component.inactiveColor = STAR_DIM;
            // Each star has its own burst of 10 sparks; with the panel's 24 that makes 5 x 10 + 24
            // = 74 spark objects for one window.
            component.particles = &Burst(star, 10, STAR_LIT, 0.5f);
        }
        result.resultStars = &arc.AddComponent<ResultStars>();
        result.resultStars->radius = 700;
        result.resultStars->angle = 14;
        result.resultStars->scale = 0.012f;
        result.particles = &Burst(panel, 24, ACCENT, 0.9f);

        // Both captions stand in the same place, so no more than one of them may be active at a
        // time. The window gets their objects to switch them.
        result.wellDoneGO = &Label(panel, "WellDone", {0.5f, 1}, {0, -530}, {800, 90},
                                   "IDS_PERFECT", 64, STAR_LIT, FontStyle::Bold)
                                 .gameObject();
        result.doBetterGO = &Label(panel, "DoBetter", {0.5f, 1}, {0, -530}, {800, 90},
                                   "IDS_FIND_EVERY_STAR", 56, MUTED, FontStyle::Regular)
                                 .gameObject();

        AddCrossPromoBanner(panel, VarnFramework::CrossPromo::CrossPromoPlacement::Result,
                            {0.5f, 0}, {0.5f, 1}, {0, -30});

        GameObject& module = Element("StarModule", panel, {0.5f, 1}, {0, -660}, {800, 160});
        Label(module, "Title", {0.5f, 1}, {0, 0}, {800, 60}, "IDS_NEXT_STAR_LEVEL", 44, MUTED,
              FontStyle::Regular);
        GameObject& bar = Element("StarLevelProgress", module, {0.5f, 0}, {0, 10}, {760, 60});
        Panel(bar, BAR_BACK);
        GameObject& fill = Element("Progress", bar, {0, 0.5f}, {0, 0}, {760, 60});
        // With the pivot on the left edge, a change of width moves just the right end. With a
        // centred pivot the bar would grow to both sides and leave the left end of its track.
        fill.GetComponent<RectTransform>()->pivot = {0, 0.5f};
        Panel(fill, STAR_LIT);
        GameObject& counterObject = Element("Counter", bar, {0.5f, 0.5f}, {0, 0}, {760, 60});
        Text& counterText = counterObject.AddComponent<Text>();
        counterText.fontSize = 40;
        counterText.color = Color::white();
        counterText.fontStyle = FontStyle::Bold;
        auto& counter = counterObject.AddComponent<VarnFramework::UI::IntCounter>();
        counter.textWhenFull = "";
        StarLevelProgress& progress = bar.AddComponent<StarLevelProgress>();
        progress.intCounter = &counter;
        progress.progress = fill.GetComponent<RectTransform>();
        result.starLevelProgress = &progress;
        result.playStarLevelButton =
            &Button<PlayStarLevelButton>("PlayStarLevelButton", module, {0.5f, 0}, {0, 0},
                                         {600, 110}, "IDS_PLAY_STAR_LEVEL", STAR_LIT, BAR_BACK);
        result.starModuleGO = &module;
        // The daily's streak, where the star pack's bar (never shown for it) would stand.
        result.detail = &Label(panel, "Detail", {0.5f, 1}, {0, -700}, {800, 80}, "", 52,
                               Color::white(), FontStyle::Regular);

        // All stars: continue is the big button. Some missing: trying again is.
        GameObject& next = Element("ContinueVariant", panel, {0.5f, 0}, {0, 60}, {860, 300});
        Button<ResultContinueButton>("ResultContinueButton", next, {0.5f, 1}, {0, 0}, {700, 150},
                                     "IDS_CONTINUE", ACCENT, BAR_BACK);
        Button<ResultRestartButton>("ResultRestartButton", next, {0.5f, 0}, {0, 0}, {420, 110},
                                    "IDS_PLAY_AGAIN", PANEL, MUTED);
        result.continueVariant = &next;
        // The second variant takes the same place with the roles of the two buttons swapped, so
        // one of the two must be hidden. Both use the same object names: a search by name has to
        // start below the wanted variant.
        GameObject& again = Element("RestartVariant", panel, {0.5f, 0}, {0, 60}, {860, 300});
        Button<ResultRestartButton>("ResultRestartButton", again, {0.5f, 1}, {0, 0}, {700, 150},
                                    "IDS_TRY_AGAIN", ACCENT, BAR_BACK);
        Button<ResultContinueButton>("ResultContinueButton", again, {0.5f, 0}, {0, 0}, {420, 110},
                                     "IDS_NEXT_LEVEL", PANEL, MUTED);
        result.restartVariant = &again;
    }

    // Makes all sparks ahead and leaves them inactive in the pool, one for each of settings.count,
    // so the two numbers agree. The holder is a point in the parent's middle, and each spark is
    // made 40 units wide, the same as sizeStart.
    ResultParticles& Burst(GameObject& parent, int count, Color color, float lifetime) {
        GameObject& object = Element("Particles", parent, {0.5f, 0.5f}, {0, 0}, {10, 10});
        ResultParticles& burst = object.AddComponent<ResultParticles>();
        burst.settings.count = count;
        burst.settings.lifetime = lifetime;
        burst.settings.speedMin = 300;
        burst.settings.speedMax = 700;
        burst.settings.sizeStart = 40;
        burst.settings.gravity = 600;
        burst.settings.color = color;
        for (int i = 0; i < count; ++i) {
            GameObject& spark = Element("Spark", object, {0.5f, 0.5f}, {0, 0}, {40, 40});
            burst.pool.push_back(&Picture(spark, SpriteShape::Star, color));
            spark.SetActive(false);
        }
        return burst;
    }

    void LoaderTemplate(GameObject& window) {
        window.AddComponent<RectTransform>().Stretch();
        // A veil only: touches go on, so a level is playable the moment it is there.
        window.AddComponent<CanvasGroup>().catchesTouches = false;
        Image& veil = window.AddComponent<Image>();
        veil.color = palette::BACKGROUND;
        veil.catchesTouches = false;
        Label(window, "Loading", {0.5f, 0.5f}, {0, 0}, {800, 120}, "IDS_LOADING", 56, MUTED,
              FontStyle::Regular);
        auto& loader = window.AddComponent<VarnFramework::AsyncLoader::AsyncLoaderWindow>();
        loader.fadeMode = VarnFramework::Windows::WindowFadeMode::None;
        // Three places have to let touches through: the group, the veil's image and the window
        // itself. Setting one of them back could block the board while a level loads.
        loader.blockInput = false;
    }
};

}  // namespace

// The HUD is made at every call, the templates are registered once per process. Their callbacks
// keep references to the scenes and graphics of the first call, so those two objects must live as
// long as windows can be made from the templates.
void BuildPlayScreen(SceneManager& scenes, const Graphics& graphics) {
    Builder{scenes, graphics}.Hud();
    auto& templates = VarnFramework::Windows::ResourceWindowTemplates();
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    templates.push_back(VarnFramework::Windows::MakeWindowTemplate<ResultWindow>(
        "ResultWindow", [&scenes, &graphics](GameObject& window) {
            Builder{scenes, graphics}.ResultWindowTemplate(window);
        }));
    templates.push_back(
        VarnFramework::Windows::MakeWindowTemplate<VarnFramework::AsyncLoader::AsyncLoaderWindow>(
            "AsyncLoaderWindow", [&scenes, &graphics](GameObject& window) {
                Builder{scenes, graphics}.LoaderTemplate(window);
            }));
}

}  // namespace varn
