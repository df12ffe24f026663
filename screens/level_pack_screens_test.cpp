// The level pack screens' pieces that decide what a player sees: the star row of a level button,
// the star-pack window's counter, and a card face filled from a catalogue.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/button_sounds.h"
#include "framework/view_mediator_map.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"
#include "progression/test_progress_world.h"
#include "screens/level_button.h"
#include "screens/level_pack_info_view.h"
#include "screens/level_pack_list.h"
#include "screens/level_pack_locked.h"
#include "screens/level_pack_view.h"

namespace VarnFramework::LevelPacks {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Sprite;

// The colours differ from one another and from white, so a part painted with the wrong one fails
// its comparison.
constexpr Color PACK_COLOR{0.2f, 0.6f, 0.3f, 1};
constexpr Color DISABLED{0.3f, 0.3f, 0.35f, 1};
constexpr Color GOLD{1, 0.7f, 0.2f, 1};

// The new object gets its RectTransform here, before the caller adds any Text, Image or counter to
// it.
GameObject& Child(GameObject& parent, const char* name) {
    GameObject& object = parent.manager().CreateGameObject(name, &parent.transform());
    object.AddComponent<platform::RectTransform>();
    return object;
}

// A card face with every part the view shows.
struct Card {
    // Builds the objects first and wires the view's fields afterwards, as a scene would. The
    // fields are still null while the components are being added, so the card is ready for SetData
    // only when this constructor returns.
    explicit Card(platform::SceneManager& scenes) {
        GameObject& root = scenes.CreateGameObject("Card");
        root.AddComponent<platform::RectTransform>();
        GameObject& badge = Child(root, "Number");
        number = &badge.AddComponent<LevelPackNumber>();
        number->background = &badge.AddComponent<platform::Image>();
        number->star = &Child(badge, "Star");
        number->lock = &Child(badge, "Lock");
        GameObject& numeral = Child(badge, "Numeral");
        // The Text shares the object with the RomanInt, and Numeral() reads the written numeral
        // back from it.
        numeral.AddComponent<platform::Text>();
        number->number = &numeral.AddComponent<UI::RomanInt>();
        number->stroke = &Child(badge, "Stroke").AddComponent<platform::Image>();
        GameObject& stars = Child(root, "Stars");
        GameObject& starCount = Child(stars, "Count");
        starCount.AddComponent<platform::Text>();
        info = &root.AddComponent<LevelPackInfoView>();
        info->number = number;
        info->starColor = GOLD;
        info->disabledColor = DISABLED;
        info->title = &Child(root, "Title").AddComponent<platform::Text>();
        GameObject& levels = Child(root, "Levels");
        levels.AddComponent<platform::Text>();
        info->levelsCounter = &levels.AddComponent<UI::IntCounter>();
        info->stars = &stars.AddComponent<LevelPackStars>();
        info->stars->counter = &starCount.AddComponent<UI::IntCounter>();
        info->background = &root.AddComponent<platform::Image>();
        info->progressBar = &Child(root, "Bar").AddComponent<platform::Image>();
    }

    std::string Numeral() const {
        return number->number->gameObject().GetComponent<platform::Text>()->text;
    }

    // These point at components owned by the scene, so a Card must not be used after its
    // SceneManager is gone.
    LevelPackNumber* number;
    LevelPackInfoView* info;
};

// Checks the looks that depend on the pack's kind and its lock. A numbered pack swaps its numeral
// for the lock and takes the disabled background while locked; the star pack keeps its star and
// white background either way.
TEST(LevelPackInfoView, ShowsLockedUnlockedAndStarPackLooks) {
    platform::TestWorld world;
    struct Case {
        const char* name;
        int pack, totalStars;
        bool starPack, unlocked;
        // The expected active state of the four parts, in the order in which they are checked
        // below.
        bool numeral, lock, star, stars;
        Color background;
    };
    // The star row needs both an unlocked pack and a total above 0: the locked pack has 30 stars
    // on offer and hides it, and so does the unlocked one with 0.
    const Case cases[] = {
        {"unlocked pack", 2, 30, false, true, true, false, false, true, PACK_COLOR},
        {"locked pack", 2, 30, false, false, false, true, false, false, DISABLED},
        {"unlocked pack without stars", 2, 0, false, true, true, false, false, false, PACK_COLOR},
        {"star pack", StarPackData::ID, 0, true, true, false, false, true, false, Color::white()},
        {"locked star pack", StarPackData::ID, 0, true, false, false, false, true, false,
         Color::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new card for each case, so no part keeps a state set by the case before.
        Card card(world.scenes);
        card.info->SetData(c.pack, "Title", 10, c.totalStars, PACK_COLOR, c.starPack);
        // The 4 is the number of completed levels: with the 10 levels given to SetData it makes
        // the bar 4 / 10 = 0.4 and the counter "4/10". Neither depends on the lock.
        card.info->SetProgress(4, 7, c.unlocked, false);
        EXPECT_EQ(card.info->PackID(), c.pack);
        EXPECT_EQ(card.number->number->gameObject().activeSelf(), c.numeral);
        EXPECT_EQ(card.number->lock->activeSelf(), c.lock);
        EXPECT_EQ(card.number->star->activeSelf(), c.star);
        EXPECT_EQ(card.info->stars->gameObject().activeSelf(), c.stars);
        EXPECT_EQ(card.info->background->color, c.background);
        EXPECT_EQ(card.info->title->color, c.starPack ? GOLD : Color::white());
        EXPECT_EQ(card.info->progressBar->color,
                  c.starPack ? LevelPackInfoView::STAR_PACK_BAR : LevelPackInfoView::PACK_BAR);
        EXPECT_FLOAT_EQ(card.info->progressBar->fillAmount, 0.4f);
        EXPECT_EQ(card.info->levelsCounter->Shown(), "4/10");
    }
}

TEST(LevelPackInfoView, NumbersPacksInRomanNumeralsAndMarksTheCurrentOne) {
    platform::TestWorld world;
    Card card(world.scenes);
    // Pack ids count from 0 and the numerals from 1, so id 3 reads "IV".
    card.info->SetData(3, "Title", 10, 5, PACK_COLOR, false);
    card.info->SetProgress(0, 0, true, true);
    EXPECT_EQ(card.Numeral(), "IV");
    EXPECT_TRUE(card.number->stroke->gameObject().activeSelf());
    // The last argument marks the current pack. Clearing it on the same card shows that the stroke
    // is switched off again and does not merely start hidden.
    card.info->SetProgress(0, 0, true, false);
    EXPECT_FALSE(card.number->stroke->gameObject().activeSelf());
}

// The level lifecycle model and the signals it raises, which card and level mediators read.
void BindLifecycle(Context::InjectionContainer& container) {
    container.Bind<Gameplay::GameplayModel>();
    container.Bind<Gameplay::LoadingGameplaySignal>();
    container.Bind<Gameplay::GameplayLoadedSignal>();
    container.Bind<Gameplay::StarsChangedSignal>();
    container.Bind<Gameplay::GameplayWonSignal>();
    container.Bind<Gameplay::ShowAsyncLoaderSignal>();
    container.Bind<Gameplay::HideAsyncLoaderSignal>();
}

// A card's counters from the stored progress: a numbered pack counts the stars won on it; the
// star pack, whose levels give no stars, counts each completed level as its one star.
TEST(LevelPackInfoMediator, CountsTheStarsOfAPackAndTheCompletedLevelsOfTheStarPack) {
    struct Case {
        const char* name;
        int pack;
        const char* levels;
        const char* stars;
    };
    const Case cases[] = {
        {"numbered pack", 0, "2/4", "5/10"},
        {"star pack", StarPackData::ID, "1/3", "1/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pack 0 has four levels offering 1 + 4 + 3 + 2 = 10 stars. The star pack has three
        // levels, all with a threshold of 0, so they need no collected stars to open.
        TestProgressWorld progress(
            {.packs = {{1, 4, 3, 2}}, .starsToUnlock = {0, 0, 0}, .starLevels = 3});
        // One star and then four make 5 of 10 on pack 0, with two of its four levels completed.
        progress.Packs().SetLevelCompleted(0, 0, 1);
        progress.Packs().SetLevelCompleted(0, 1, 4);
        // The 5 passed for a star level must not reach the counters: the card is expected to read
        // "1/3", one completed level of three, in both places.
        progress.Packs().SetLevelCompleted(StarPackData::ID, 0, 5);
        Context::InjectionContainer& container = progress.container;
        BindLifecycle(container);
        Context::ViewMediatorMap mediators(container);
        mediators.Bind<LevelPackInfoView>().To<LevelPackInfoMediator>();

        Card card(progress.world.scenes);
        // The pack is set before the view registers. Nothing later in the loop refreshes the card,
        // so the counters checked below come from the registration alone.
        SetPackData(*card.info, progress.config, c.pack);
        mediators.RegisterView(*card.info);
        EXPECT_EQ(card.info->levelsCounter->Shown(), c.levels);
        EXPECT_EQ(card.info->stars->counter->Shown(), c.stars);
        // The row shows for the star pack too, because SetPackData gives it a star total, unlike
        // the 0 passed by hand in the looks test above.
        EXPECT_TRUE(card.info->stars->gameObject().activeSelf());
        // The mediator is taken off while the container and the world it works with still exist;
        // both go at the end of the iteration.
        mediators.RemoveView(*card.info);
    }
}

TEST(LevelButton, ALevelWithoutStarsHasItsNumberCentredAndNoStarRow) {
    platform::TestWorld world;
    GameObject& root = world.scenes.CreateGameObject("LevelButton");
    root.AddComponent<platform::RectTransform>();
    GameObject& number = Child(root, "Number");
    // This height of 20 is the one the number must return to when the button is given a level with
    // stars; without stars it sits at 0.
    number.transform().SetLocalPosition(platform::Vector3(0, 20, 0));
    GameObject& starRow = Child(root, "Stars");
    auto& stars = starRow.AddComponent<LevelButtonStars>();
    stars.image = &starRow.AddComponent<platform::Image>();
    // Texture 7 is a marker put on the sprite for two stars with none collected, so the last check
    // can recognise it.
    stars.variant00.texture = 7;
    auto& button = root.AddComponent<LevelButton>();
    button.number = &number.AddComponent<platform::Text>();
    button.stars = &stars;
    world.engine.Step(1.0 / 60);

    // The arguments are pack, level and stars on offer. Level index 4 is shown as "5", while the
    // button's name keeps the indexes as they are, "0-4".
    button.SetData(0, 4, 0);
    EXPECT_EQ(button.number->text, "5");
    EXPECT_FLOAT_EQ(number.transform().localPosition().y, 0);
    // The empty row is hidden through the image's alpha.
    EXPECT_FLOAT_EQ(stars.image->color.a, 0);
    EXPECT_EQ(button.ButtonName(), "LevelButton:0-4");

    button.SetData(0, 5, 2);  // the pooled button given a level with stars
    // Both changes made for the level without stars have to be undone on reuse, or a pooled button
    // would keep its centred number and invisible stars.
    EXPECT_FLOAT_EQ(number.transform().localPosition().y, 20);
    EXPECT_FLOAT_EQ(stars.image->color.a, 1);
    EXPECT_EQ(stars.image->sprite.texture, 7u);
}

// Counts the clicks instead of playing them, so that silence can be checked as well as sound.
struct CountedClicks final : IButtonSounds {
    void PlayClick() override { ++clicks; }
    int clicks = 0;
};

// A touch on an unlocked level asks for an advert at the level placement, clicks and starts the
// level; a touch on a locked one does none of it.
TEST(LevelButtonMediator, AnUnlockedLevelAsksForAnAdvertAndStartsALockedOneStaysSilent) {
    struct Case {
        const char* name;
        int level;
        // Decides all three expectations: the advert, the click sound and the loaded level either
        // all happen or none does.
        bool plays;
    };
    const Case cases[] = {{"unlocked level", 1, true}, {"locked level", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgressWorld progress({.packs = {{0, 0, 0}}, .starsToUnlock = {}, .starLevels = 0});
        // Completing level 0 opens level 1; level 2 still waits for level 1. The pack offers no
        // stars, so 0 is passed as the result.
        progress.Packs().SetLevelCompleted(0, 0, 0);  // 1-2 open, 1-3 locked
        Context::InjectionContainer& container = progress.container;
        BindLifecycle(container);
        container.Bind<Gameplay::LoadGameplaySignal>();
        container.Bind<Tabs::ShowTabSignal>();
        container.Bind<HideLevelPackSignal>();
        container.Bind<Ads::TryShowAdSignal>();
        // Bound by reference, so it is declared before the mediators and outlives them. Being
        // local to the loop, it starts each case at 0 clicks.
        CountedClicks sounds;
        container.BindValue<IButtonSounds>(sounds);
        Context::ViewMediatorMap mediators(container);
        mediators.Bind<LevelButton>().To<LevelButtonMediator>();

        GameObject& object = progress.world.scenes.CreateGameObject("Level");
        object.AddComponent<platform::RectTransform>();
        auto& button = object.AddComponent<LevelButton>();
        button.SetData(0, c.level, 0);
        mediators.RegisterView(button);
        // A list and not a flag, so a second request for an advert would fail the comparison too.
        std::vector<Ads::AdPlacement> adverts;
        std::optional<Gameplay::Level> loaded;
        ScopedConnection a = container.GetInstance<Ads::TryShowAdSignal>().Connect(
            [&](const Ads::AdPlacement& placement) { adverts.push_back(placement); });
        ScopedConnection b = container.GetInstance<Gameplay::LoadGameplaySignal>().Connect(
            [&](const Gameplay::Level& level) { loaded = level; });
        button.OnClick.Raise();
        // Time runs on after the click, so a level that starts with a delay has loaded by the
        // checks, and a locked one has had the same chance to do something wrong.
        progress.world.Step(30);
        EXPECT_EQ(adverts,
                  c.plays ? std::vector{Ads::AdPlacement::Level} : std::vector<Ads::AdPlacement>{});
        EXPECT_EQ(sounds.clicks, c.plays ? 1 : 0);
        EXPECT_EQ(loaded, c.plays ? std::optional(Gameplay::Level(0, c.level)) : std::nullopt);
        mediators.RemoveView(button);
    }
}

// The sprite names hold one digit per star on offer, with the collected ones first as 1: three on
// offer and one collected is variant100.
TEST(LevelButtonStars, ChoosesTheSpriteOfOfferedAndCollectedStars) {
    LevelButtonStars stars;
    const Sprite* all[] = {&stars.empty,      &stars.variant0,   &stars.variant1,
                           &stars.variant00,  &stars.variant10,  &stars.variant11,
                           &stars.variant000, &stars.variant100, &stars.variant110,
                           &stars.variant111};
    // Gives the ten sprites the textures 100 to 109, so comparing textures tells which one was
    // chosen. The cast is allowed because the stars object itself is not const.
    for (size_t i = 0; i < std::size(all); ++i)
        const_cast<Sprite*>(all[i])->texture = static_cast<platform::TextureId>(100 + i);
    struct Case {
        int total, collected;
        const Sprite* expected;
    };
    // Besides the nine valid pairs, the table covers what has no sprite and must fall back to the
    // empty one: more collected than offered, a negative count, and totals of 0, 4 and -1.
    const Case cases[] = {
        {1, 0, &stars.variant0},   {1, 1, &stars.variant1},   {1, 2, &stars.empty},
        {2, 0, &stars.variant00},  {2, 1, &stars.variant10},  {2, 2, &stars.variant11},
        {2, 3, &stars.empty},      {3, 0, &stars.variant000}, {3, 1, &stars.variant100},
        {3, 2, &stars.variant110}, {3, 3, &stars.variant111}, {3, 4, &stars.empty},
        {3, -1, &stars.empty},     {0, 0, &stars.empty},      {4, 2, &stars.empty},
        {-1, 0, &stars.empty},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stars.SpriteFor(c.total, c.collected).texture, c.expected->texture)
            << "total " << c.total << ", collected " << c.collected;
    }
}

// CounterText is static, so the wording can be checked without building a window. A count of 0 is
// still written out.
TEST(StarPackLockedWindow, CounterReadsCollectedOfTheSpan) {
    EXPECT_EQ(StarPackLockedWindow::CounterText(12, 20), "(\u2605 12/20)");
    EXPECT_EQ(StarPackLockedWindow::CounterText(0, 15), "(\u2605 0/15)");
}

// The pack panel on a phone-sized canvas, stepped at 60 frames per second.
struct Panel {
    // The panel is active once built, so the tests below begin with Hide(false) to start from a
    // hidden one. The CanvasGroup is there for Alpha(), which reads it without a null check.
    Panel() {
        GameObject& canvas = world.AddCanvas("Canvas");
        GameObject& object = world.AddElement("LevelPackView", canvas, {0, -200}, {1000, 1200});
        object.AddComponent<platform::CanvasGroup>();
        view = &object.AddComponent<LevelPackView>();
        // The handler captures this, so a Panel must stay where it was built and not be copied or
        // moved.
        disabled = view->OnDisabled.Connect([this] { ++disabledCount; });
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a product such as 0.35 * 60 that
        // lands just below 21 in floating point would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            world.engine.Step(1.0 / 60);
    }
    bool Active() const { return view->gameObject().activeSelf(); }
    float Y() const { return view->transform().localPosition().y; }
    float Scale() const { return view->transform().localScale().x; }
    float Alpha() const { return view->gameObject().GetComponent<platform::CanvasGroup>()->alpha; }

    platform::TestWorld world;
    LevelPackView* view;
    int disabledCount = 0;
    // Declared last and therefore destroyed first, so the handler is cut off before the counter
    // and the world go.
    ScopedConnection disabled;
};

TEST(LevelPackView, PopsOutToItsRestingPlaceAndHidesBackTowardsTheCard) {
    Panel panel;
    // Hide returns whether there was anything to hide, which is why the second call, on a hidden
    // panel, gives false.
    EXPECT_TRUE(panel.view->Hide(false));  // shown at creation; hidden at once
    EXPECT_FALSE(panel.Active());
    EXPECT_FALSE(panel.view->Hide(true));  // not shown: nothing to do

    panel.view->Show(900, true);
    EXPECT_TRUE(panel.Active());
    // No frame has run since Show, so these are the starting values of the animation, which Show
    // itself has to set.
    EXPECT_FLOAT_EQ(panel.Scale(), LevelPackView::START_SCALE);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    // The animation's far end depends on the card's height, so it is read from the view and not
    // written here as a number.
    const float endY = panel.view->EndY();
    const float d = std::abs(600 - endY);  // the resting y is half the panel's height
    const float duration = LevelPackView::Duration(d, true);
    // The time grows slightly with the distance: 500 units would take 0.3 + 0.015 = 0.315 seconds.
    EXPECT_FLOAT_EQ(duration, 0.3f + 0.00003f * d);
    // The extra 0.05 seconds, three frames, let the animation pass its end before the final values
    // are compared.
    panel.Seconds(duration + 0.05f);
    EXPECT_NEAR(panel.Y(), 600, 0.01);
    EXPECT_NEAR(panel.Scale(), 1, 1e-4);
    EXPECT_NEAR(panel.Alpha(), 1, 1e-4);

    EXPECT_TRUE(panel.view->Hide(true));
    // The hide is split at nine tenths of its time to show that the panel stays active until the
    // animation is over. For a duration of 0.315 seconds that is 17 frames, then 5 more.
    panel.Seconds(duration * 0.9f);
    EXPECT_TRUE(panel.Active()) << "still leaving";
    panel.Seconds(duration * 0.1f + 0.05f);
    EXPECT_FALSE(panel.Active());
    // The panel leaves towards the point it came from but ends HIDE_DROP below it. Its position
    // and alpha stay readable after it has been deactivated.
    EXPECT_NEAR(panel.Y(), endY - LevelPackView::HIDE_DROP, 0.01);
    EXPECT_NEAR(panel.Alpha(), 0, 1e-4);
}

TEST(LevelPackView, ShowingAnotherPackFirstHidesTheOpenOneAtOnce) {
    Panel panel;
    panel.view->Hide(false);
    panel.view->Show(900, true);
    panel.Seconds(1);
    // Counting from here leaves out whatever the hide at the start of the test raised.
    const int before = panel.disabledCount;
    panel.view->Show(300, true);  // another card, lower on the screen
    // Checked before any frame runs: the open pack has to be put away inside Show itself, without
    // an animation.
    EXPECT_EQ(panel.disabledCount, before + 1) << "the first pack's buttons went back";
    EXPECT_TRUE(panel.Active());
    EXPECT_TRUE(panel.view->IsShown());
    // A second is well beyond the 0.3 seconds or so that an animation takes, so a hide still
    // pending from the first pack would have taken effect by the next check.
    panel.Seconds(1);
    EXPECT_TRUE(panel.Active()) << "no hide left over from the first pack";
    EXPECT_NEAR(panel.Y(), 600, 0.01);
}

TEST(LevelPackView, AnimatedHideInterruptedByAShowKeepsThePanel) {
    Panel panel;
    panel.view->Hide(false);
    panel.view->Show(900, true);
    panel.Seconds(1);
    panel.view->Hide(true);
    // A tenth of a second is less than the shortest duration of 0.3, so the next Show arrives
    // while the hide is still running.
    panel.Seconds(0.1f);
    panel.view->Show(900, true);
    // Long enough for both the new show and the interrupted hide to have ended; the panel must be
    // active and back at full scale.
    panel.Seconds(1);
    EXPECT_TRUE(panel.Active());
    EXPECT_NEAR(panel.Scale(), 1, 1e-4);
}

// The level grid: five to a row, from the left, or from the right for right-to-left reading.
TEST(LevelPackView, LaysTheLevelsOutInRowsInTheReadingDirection) {
    struct Case {
        bool rightToLeft;
        float firstX, secondX;
    };
    // The grid is 900 wide, five cells of 180, and x is measured from its middle. The first cell's
    // centre is -450 + 90 = -360 and the next is 180 further; right to left mirrors both signs.
    for (const Case& c : {Case{false, -360, -180}, Case{true, 360, 180}}) {
        SCOPED_TRACE(c.rightToLeft ? "right to left" : "left to right");
        Panel panel;
        // The direction, cell size and container are set before SetLevelButtons, which does the
        // layout; no frame runs between that call and the checks.
        panel.view->rightToLeft = c.rightToLeft;
        panel.view->cellSize = {180, 200};
        GameObject& grid =
            panel.world.AddElement("Grid", panel.view->gameObject(), {0, 0}, {900, 0});
        panel.view->container = grid.GetComponent<platform::RectTransform>();
        std::vector<LevelButton*> buttons;
        // Seven buttons fill one row of five and leave two for a second row.
        for (int i = 0; i < 7; ++i) {
            // The buttons are smaller than the cells, so the expected steps of 180 and 200 show
            // that the cell size sets the spacing.
            GameObject& object = panel.world.AddElement("Level", grid, {0, 0}, {160, 180});
            buttons.push_back(&object.AddComponent<LevelButton>());
        }
        panel.view->SetLevelButtons(buttons);
        auto at = [&](int i) {
            return buttons[static_cast<size_t>(i)]
                ->gameObject()
                .GetComponent<platform::RectTransform>()
                ->anchoredPosition;
        };
        EXPECT_FLOAT_EQ(at(0).x, c.firstX);
        EXPECT_FLOAT_EQ(at(1).x, c.secondX);
        EXPECT_FLOAT_EQ(at(5).x, c.firstX) << "the second row starts on the same side";
        // Index 5 is the first button of the second row, one cell height of 200 down. Two rows
        // make the container 2 * 200 = 400 high.
        EXPECT_FLOAT_EQ(at(5).y, -200);
        EXPECT_FLOAT_EQ(panel.view->container->sizeDelta.y, 400);
    }
}

// A click on a card: the star pack opens by the stars collected in the numbered packs.
TEST(LevelPackButton, OpensAnUnlockedPackAndAnswersALockedOneWithItsWindow) {
    struct Case {
        const char* name;
        std::vector<int> starsToUnlock;
        int pack;
        bool opens;
    };
    // With 12 stars collected, a first threshold of 0 opens the star pack and one of 20 keeps it
    // locked. The second pack stays locked because the last level of pack 0 has not been
    // completed.
    const Case cases[] = {
        {"star pack, first level at 0 stars", {0, 10, 25}, StarPackData::ID, true},
        {"star pack, first level at 20 stars", {20, 30}, StarPackData::ID, false},
        {"first pack", {0}, 0, true},
        {"second pack after three of four levels", {0}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 12 stars collected: three levels of pack 0 won with 3, 4 and 5 stars.
        TestProgressWorld progress(
            {.packs = {{3, 4, 5, 1}, {2}}, .starsToUnlock = c.starsToUnlock, .starLevels = 2});
        for (int level = 0; level < 3; ++level)
            progress.Packs().SetLevelCompleted(0, level, 3 + level);
        // The star pack cases rest on this sum, so the test stops here if it is off instead of
        // failing later with a misleading result.
        ASSERT_EQ(progress.Packs().NumCollectedStars(), 12);
        Context::InjectionContainer& container = progress.container;
        container.Bind<ShowLevelPackSignal>();
        container.Bind<ShowLevelPackLockedSignal>();
        container.Bind<IButtonSounds, NullButtonSounds>();
        Context::ViewMediatorMap mediators(container);
        mediators.Bind<LevelPackButton>().To<LevelPackButtonMediator>();

        Card card(progress.world.scenes);
        SetPackData(*card.info, progress.config, c.pack);
        auto& button = card.info->gameObject().AddComponent<LevelPackButton>();
        // Without its info view the button reports pack -1, so the field is set before the button
        // registers and is clicked.
        button.info = card.info;
        mediators.RegisterView(button);
        // Both signals are recorded, so a click that raised the right one and the other as well
        // would fail. The height sent with the first is ignored here.
        std::optional<int> shown, locked;
        ScopedConnection a = container.GetInstance<ShowLevelPackSignal>().Connect(
            [&](const int& pack, const float&) { shown = pack; });
        ScopedConnection b = container.GetInstance<ShowLevelPackLockedSignal>().Connect(
            [&](const int& pack) { locked = pack; });
        button.OnClick.Raise();
        EXPECT_EQ(shown, c.opens ? std::optional(c.pack) : std::nullopt);
        EXPECT_EQ(locked, c.opens ? std::nullopt : std::optional(c.pack));
        mediators.RemoveView(button);
    }
}

}  // namespace
}  // namespace VarnFramework::LevelPacks
