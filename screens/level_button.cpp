/*
 * Fills pooled level buttons, keeps them in step with the player's progress and starts a level
 * when one is clicked. The factory hands a button its ids and star total through SetData, which
 * raises OnRefresh; the mediator answers by reading the models and calling SetState. A click
 * passes the Playable check, asks for an advert and then leaves the timed steps to a routine.
 */
#include "screens/level_button.h"

#include "analytics/analytics_data_helper.h"
#include "framework/routine_runner.h"
#include "platform/scene/game_object.h"
#include "platform/time/routine.h"

namespace VarnFramework::LevelPacks {
namespace {

// The level is taken by value because the coroutine keeps its own copy across the waits, long
// after the caller's temporary is gone. The signals are held by reference and must outlive both
// waits, 0.25 s in all.
platform::Routine StartLevel(Gameplay::LoadGameplaySignal& load, Tabs::ShowTabSignal& showTab,
                             HideLevelPackSignal& hidePack, Gameplay::Level level) {
    load.Dispatch(level);
    co_await platform::WaitSeconds(LevelButtonMediator::SHOW_TAB_DELAY);
    showTab.Dispatch(Tabs::TabType::Gameplay);
    co_await platform::WaitSeconds(LevelButtonMediator::HIDE_PACK_DELAY);
    hidePack.Dispatch();
}

}  // namespace

// Returns a reference to one of the members, never to a copy, because Refresh recognises `empty`
// by its address. For example, 2 of 3 gives variant110, while 3 of 2 matches no case and gives
// `empty`.
const platform::Sprite& LevelButtonStars::SpriteFor(int total, int collected) const {
    switch (total) {
        case 1:
            return collected == 0 ? variant0 : collected == 1 ? variant1 : empty;
        case 2:
            return collected == 0   ? variant00
                   : collected == 1 ? variant10
                   : collected == 2 ? variant11
                                    : empty;
        case 3:
            return collected == 0   ? variant000
                   : collected == 1 ? variant100
                   : collected == 2 ? variant110
                   : collected == 3 ? variant111
                                    : empty;
        default:
            return empty;
    }
}

void LevelButtonStars::SetTotalStars(int total) {
    totalStars = total;
    Refresh();
}

void LevelButtonStars::SetStars(int collected) {
    stars = collected;
    Refresh();
}

void LevelButtonStars::Refresh() {
    platform::Image* shown = image ? image : gameObject().GetComponent<platform::Image>();
    const platform::Sprite& sprite = SpriteFor(totalStars, stars);
    // Worked out before the null check, so ShowsEmpty is right even without an image to draw on.
    showsEmpty = &sprite == &empty;
    if (!shown)
        return;
    shown->sprite = sprite;
    // Alpha is set both ways, since a reused button may go from a starless level to one with
    // stars.
    shown->color = shown->color.WithAlpha(showsEmpty ? 0.0f : 1.0f);
}

std::string LevelButton::ButtonName() const {
    return "LevelButton:" + std::to_string(packID) + "-" + std::to_string(levelID);
}

void LevelButton::SetData(int pack, int level, int totalStars) {
    packID = pack;
    levelID = level;
    if (stars)
        stars->SetTotalStars(totalStars);
    if (number) {
        // Level ids count from 0 and the label from 1: id 4 reads "5".
        number->text = std::to_string(level + 1);
        platform::Vector3 at = number->transform().localPosition();
        if (!startNumberPosition)
            startNumberPosition = at.y;  // as laid out, before any level moved it
        // The stored height brings the number back when a button last used for a starless level,
        // and so left at 0, is given one with stars.
        at.y = totalStars <= 0 ? 0 : *startNumberPosition;
        number->transform().SetLocalPosition(at);
    }
    // Raised last, because the mediator's Refresh reads the new ids back from the view.
    OnRefresh.Raise();
}

void LevelButton::SetState(bool isUnlocked, bool current, int collectedStars) {
    unlocked = isUnlocked;
    if (normal)
        normal->SetActive(isUnlocked);
    if (lock)
        lock->SetActive(!isUnlocked);
    if (active)
        active->SetActive(current);
    if (stars)
        stars->SetStars(collectedStars);
}

void LevelButtonMediator::OnRegister() {
    refresh = view->OnRefresh.Connect<&LevelButtonMediator::Refresh>(this);
    levelRefresh = levelPacksModel->OnRefresh.Connect<&LevelButtonMediator::OnLevelRefresh>(this);
    starRefresh =
        levelPacksModel->StarPack().OnRefresh.Connect<&LevelButtonMediator::OnStarLevelRefresh>(
            this);
    loaded = gameplayLoaded->Connect<&LevelButtonMediator::OnGameplayLoaded>(this);
    VarnButtonMediator::OnRegister();
    // Covers a button that was given its level before the mediator was connected.
    Refresh();
}

void LevelButtonMediator::OnRemove() {
    refresh = {};
    levelRefresh = {};
    starRefresh = {};
    loaded = {};
    VarnButtonMediator::OnRemove();
}

void LevelButtonMediator::Refresh() {
    const int pack = view->PackID(), level = view->LevelID();
    if (!levelPacksModel->Config().GetLevel(pack, level))
        return;  // a pooled button not given a level yet
    const bool starPack = pack == StarPackData::ID;
    // A star level counts as one star once completed, matching the total of 1 that the factory
    // gives it.
    const int stars = starPack ? (levelPacksModel->IsLevelCompleted(pack, level) ? 1 : 0)
                               : levelPacksModel->NumCollectedStars(pack, level);
    const Gameplay::Level& current = gameplayModel->CurrentLevel();
    view->SetState(levelPacksModel->IsLevelUnlocked(pack, level),
                   current.first() == pack && current.second() == level, stars);
}

bool LevelButtonMediator::Playable() const {
    const int pack = view->PackID(), level = view->LevelID();
    // The catalogue is asked first, so the ids of -1 that a button holds before SetData never
    // reach the unlock query.
    return levelPacksModel->Config().GetLevel(pack, level) &&
           levelPacksModel->IsLevelUnlocked(pack, level);
}

void LevelButtonMediator::OnClick() {
    if (!Playable())
        return;
    const int pack = view->PackID(), level = view->LevelID();
    tryShowAd->Dispatch(Ads::AdPlacement::Level);
    // Set before the routine starts, since the routine is what dispatches the load.
    Analytics::AnalyticsDataHelper::gameStartSource = Analytics::GameStartSource::LevelButton;
    RoutineRunner::StartRoutine(
        StartLevel(*loadGameplay, *showTab, *hideLevelPack, Gameplay::Level(pack, level)));
}

std::vector<LevelButton*> LevelButtonFactory::GetButtons(int packID) {
    std::vector<LevelButton*> buttons;
    const LevelPackData* pack = levelPacksConfig->GetPack(packID);
    // An unknown pack ends the loop at once and gives an empty list. Buttons the pool cannot
    // supply are skipped, so the list can be shorter than the pack.
    for (int level = 0; pack && level < pack->NumLevels(); ++level) {
        if (LevelButton* button = GetInstance(packID, level))
            buttons.push_back(button);
    }
    return buttons;
}

LevelButton* LevelButtonFactory::GetInstance(int packID, int levelID) {
    // The qualified call takes a button from the base factory's pool; the overload here adds the
    // level's data.
    LevelButton* button = VarnFactory::GetInstance();
    if (!button)
        return nullptr;
    const LevelPackEntry* entry = levelPacksConfig->GetLevel(packID, levelID);
    const int totalStars = packID == StarPackData::ID ? 1 : entry ? entry->Stars() : 0;
    button->SetData(packID, levelID, totalStars);
    return button;
}

}  // namespace VarnFramework::LevelPacks
