/*
 * Runs the board from the keyboard: a view that lives through level loads, and a mediator that
 * ties it to the game's signals. With randomLevels set, the view handles the keys itself and loads
 * random boards; otherwise it raises OnLevelKey, and the mediator turns the key into a restart, a
 * hint or a step to another level. In return, the mediator gives the view the name of each loaded
 * level and, after a win, the action that continues. Both modes share one delayed call,
 * "NextLevel".
 */
#include "apps/varn/gameplay_starter.h"

#include "apps/varn/ui_layout.h"
#include "board/gameplay_scene.h"
#include "board/varn_api.h"
#include "core/log.h"
#include "localization/text_localization.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "progression/level_steps.h"

namespace varn {
namespace {

// Bands kept free for the level's name above the board and the buttons below it, and a margin
// at the sides, as shares of the screen's safe area.
constexpr float TOP_BAND = 0.14f, BOTTOM_BAND = 0.10f, SIDE_MARGIN = 0.04f;
constexpr platform::Color MUTED{0.55f, 0.58f, 0.67f, 1};

}  // namespace

void GameplayStarter::Awake() {
    VarnView::Awake();
    // Loading the board scene replaces the current one; without this the view would go with it,
    // along with its labels' pointers and any waiting "NextLevel".
    scenes().DontDestroyOnLoad(gameObject());
    // Done in Awake so that the board's area is set before Start can load a level.
    KeepBoardInSafeBand();
    BuildLabels();
}

void GameplayStarter::Start() {
    if (randomLevels)
        LoadRandomLevel();
}

void GameplayStarter::BuildLabels() {
    platform::GameObject& safe = MakeSafeAreaCanvas(scenes());
    // MakeSafeAreaCanvas returns the inner safe area; its parent, the canvas, is what has to be
    // kept, or levelName_ would dangle after a load.
    scenes().DontDestroyOnLoad(safe.transform().parent()->gameObject());
    const auto label = [&](const char* name, platform::Vector2 anchor, platform::Vector2 at,
                           float height, float fontSize, platform::Color color) -> platform::Text& {
        auto& text = MakeElement(scenes(), name, safe, anchor, at, {1000, height})
                         .AddComponent<platform::Text>();
        text.fontSize = fontSize;
        text.color = color;
        return text;
    };
    levelName_ = &label("LevelName", {0.5f, 1}, {0, -70}, 130, 84, platform::Color::white());
    levelName_->fontStyle = platform::FontStyle::Bold;
    // The level's name is no key (it is the same in every language); the keys' line is.
    VarnFramework::Localization::Localize(label("Keys", {0.5f, 0}, {0, 50}, 70, 34, MUTED)).text =
        "IDS_KEYS_LINE";
}

void GameplayStarter::OnKey(char key) {
    // Any key, even one with no action, calls off the waiting next level, so it cannot replace a
    // board the player has just restarted or chosen.
    CancelInvoke("NextLevel");
    if (randomLevels) {
        if (key == 'r' || key == 'n')
            LoadRandomLevel();
        return;
    }
    OnLevelKey.Raise(key);
}

void GameplayStarter::ContinueLater(std::function<void()> next) {
    // randomLevels is read when the delay ends, not when the call is queued; in random mode `next`
    // is dropped without being called.
    Invoke("NextLevel", NEXT_LEVEL_DELAY, [this, next = std::move(next)] {
        if (randomLevels)
            LoadRandomLevel();
        else
            next();
    });
}

void GameplayStarter::LoadRandomLevel() {
    CancelInvoke("NextLevel");
    VarnApi::currentLevel = {-1, -1};
    levelName_->text =
        VarnFramework::Localization::LocalizationModel::Shared().GetString("IDS_RANDOM_LEVEL");
    scenes().LoadScene(GAMEPLAY_SCENE);
}

// The y axis starts at the bottom, so the lower band moves the origin and both bands shorten the
// height. A safe area of 1080 x 1920 at 0, 0 gives x 43.2, y 192, width 993.6 and height 1459.2,
// leaving 268.8 free at the top.
void GameplayStarter::KeepBoardInSafeBand() {
    const platform::RectF safe = platform::Screen::SafeArea();
    VarnApi::SetSafeArea({safe.x + safe.w * SIDE_MARGIN, safe.y + safe.h * BOTTOM_BAND,
                          safe.w * (1 - 2 * SIDE_MARGIN), safe.h * (1 - TOP_BAND - BOTTOM_BAND)});
}

void GameplayStarterMediator::OnRegister() {
    view->OnLevelKey.Add<&GameplayStarterMediator::OnLevelKey>(this);
    gameplayLoaded->AddListener<&GameplayStarterMediator::OnGameplayLoaded>(this);
    gameplayWon->AddListener<&GameplayStarterMediator::OnGameplayWon>(this);
}

// Must undo each connection made in OnRegister, since the listeners hold a pointer to this
// mediator.
void GameplayStarterMediator::OnRemove() {
    view->OnLevelKey.Remove<&GameplayStarterMediator::OnLevelKey>(this);
    gameplayLoaded->RemoveListener<&GameplayStarterMediator::OnGameplayLoaded>(this);
    gameplayWon->RemoveListener<&GameplayStarterMediator::OnGameplayWon>(this);
}

void GameplayStarterMediator::OnLevelKey(char key) {
    switch (key) {
        case 'r':
            restartGameplay->Dispatch();
            break;
        case 'h':
            ToggleHint();
            break;
        case 'n':
            Step(1);
            break;
        case 'p':
            Step(-1);
            break;
        default:
            break;
    }
}

void GameplayStarterMediator::OnGameplayLoaded(const Level& level) {
    view->SetLevelName(LevelUtils::GetLevelName(level));
    Log("[Gameplay] " + LevelUtils::GetLevelName(level));
}

void GameplayStarterMediator::OnGameplayWon(const VarnFramework::Gameplay::GameplayWinData& win) {
    Log("[Gameplay] Won with " + std::to_string(win.stars) + " of " +
        std::to_string(win.totalStars) + " stars.");
    // The callback keeps `this` until the delay is over, so the mediator must live that long or
    // the call must be cancelled.
    view->ContinueLater([this] { continueGameplay->Dispatch(); });
}

// As the hints button: tutorial levels show their hint by themselves and have no button.
void GameplayStarterMediator::ToggleHint() {
    const Level& level = gameplayModel->CurrentLevel();
    // Null when the configuration has no such level; the key then does nothing.
    const LevelPackEntry* entry =
        gameplayModel->LevelPacks().Config().GetLevel(level.first(), level.second());
    if (entry && !entry->IsTutorial())
        toggleHint->Dispatch();
}

void GameplayStarterMediator::Step(int step) {
    // An empty result, when there is no level to step to, leaves the current board as it is.
    if (const auto to = VarnFramework::LevelPacks::UnlockedStep(
            gameplayModel->LevelPacks(), gameplayModel->CurrentLevel(), step))
        loadGameplay->Dispatch(*to);
}

}  // namespace varn
