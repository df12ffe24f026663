/*
 * Paints a level pack's card from two sources: what the catalogue says, through SetPackData and
 * SetData, and what the player has done, through the mediator and SetProgress. SetData ends by
 * raising OnRefresh, which the mediator answers by reading the pack id back from the view and
 * pushing the progress. Both paths finish by applying the lock state, because the background
 * depends on the kind of pack as well as on the lock. Parts not set in the scene are skipped.
 */
#include "screens/level_pack_info_view.h"

#include "platform/scene/game_object.h"
#include "screens/level_pack_texts.h"

namespace VarnFramework::LevelPacks {
namespace {

using platform::Color;

void Show(platform::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Takes only the red, green and blue of `color`, so a tint keeps the transparency the graphic
// already has.
Color KeepAlpha(Color color, const platform::Graphic& graphic) {
    return color.WithAlpha(graphic.color.a);
}

}  // namespace

void LevelPackNumber::SetNumber(int value) {
    if (number)
        number->SetValue(value);
}

void LevelPackNumber::SetStarPackMode(bool starPack, Color color) {
    isStarPackMode = starPack;
    const Color tint = starPack ? color : Color::white();
    if (background)
        background->color = KeepAlpha(tint, *background);
    if (stroke)
        stroke->color = KeepAlpha(tint, *stroke);
    Show(star, starPack);
    // Leaving star mode restores neither the numeral nor the lock here; the SetUnlocked call that
    // follows in SetData chooses between them.
    if (starPack) {
        Show(lock, false);
        if (number)
            number->gameObject().SetActive(false);
    }
}

void LevelPackNumber::SetUnlocked(bool unlocked) {
    // Without this return, an unlock update would bring the numeral or the lock back beside the
    // star.
    if (isStarPackMode)
        return;
    if (number)
        number->gameObject().SetActive(unlocked);
    Show(lock, !unlocked);
}

void LevelPackNumber::SetActive(bool active) {
    if (stroke)
        stroke->gameObject().SetActive(active);
}

void LevelPackStars::SetTotal(int total) {
    if (counter)
        counter->SetValue2(total);
    // Visibility depends on the total, so it is checked again here; SetCollected has no need to.
    Refresh();
}

void LevelPackStars::SetCollected(int collected) {
    if (counter)
        counter->SetValue1(collected);
}

void LevelPackStars::SetUnlocked(bool value) {
    unlocked = value;
    Refresh();
}

void LevelPackStars::Refresh() {
    gameObject().SetActive(unlocked && counter && counter->Value2() > 0);
}

void LevelPackInfoView::SetData(int packID, const std::string& titleText, int levels,
                                int totalStars, Color color, bool starPack) {
    // Stored one above the pack id, so 0 can mean no pack, for which PackID gives -1. Pack 0 is
    // stored and shown as 1, the star pack stored as 667.
    storedNumber = starPack ? StarPackData::ID + 1 : packID + 1;
    totalLevels = levels;
    backgroundColor = color;
    isStarPack = starPack;
    if (number)
        number->SetNumber(storedNumber);
    if (title)
        title->text = titleText;
    if (levelsCounter)
        levelsCounter->SetValue2(levels);
    if (stars)
        stars->SetTotal(totalStars);
    // The mode goes first: it sets the flag that SetUnlocked checks when the lock state is applied
    // next.
    ApplyStarPackMode();
    ApplyUnlocked();
    // Raised once everything is stored, because the mediator calls straight back into SetProgress,
    // which needs the pack id and the level total.
    OnRefresh.Raise();
}

void LevelPackInfoView::ApplyStarPackMode() {
    const Color text = isStarPack ? starColor : Color::white();
    if (number)
        number->SetStarPackMode(isStarPack, starColor);
    if (title)
        title->color = KeepAlpha(text, *title);
    if (levelsCounter) {
        if (auto* counterText = levelsCounter->gameObject().GetComponent<platform::Text>())
            counterText->color = KeepAlpha(text, *counterText);
    }
    if (progressBar)
        progressBar->color = isStarPack ? STAR_PACK_BAR : PACK_BAR;
}

void LevelPackInfoView::ApplyUnlocked() {
    if (number)
        number->SetUnlocked(unlocked);
    if (stars)
        stars->SetUnlocked(unlocked);
    // The star pack stays white whether locked or not; other packs show their own colour only when
    // unlocked.
    if (background)
        background->color = isStarPack ? Color::white()
                            : unlocked ? backgroundColor
                                       : disabledColor;
}

void LevelPackInfoView::SetProgress(int completedLevels, int collectedStars, bool isUnlocked,
                                    bool active) {
    unlocked = isUnlocked;
    if (levelsCounter)
        levelsCounter->SetValue1(completedLevels);
    // The cast keeps the division from being done in integers: 5 of 20 levels fills 0.25 of the
    // bar instead of 0. A pack without levels shows an empty bar.
    if (progressBar)
        progressBar->fillAmount =
            totalLevels > 0 ? static_cast<float>(completedLevels) / totalLevels : 0;
    if (stars)
        stars->SetCollected(collectedStars);
    if (number)
        number->SetActive(active);
    ApplyUnlocked();
}

void LevelPackInfoMediator::OnRegister() {
    refresh = view->OnRefresh.Connect<&LevelPackInfoMediator::Refresh>(this);
    levelRefresh = levelPacksModel->OnRefresh.Connect<&LevelPackInfoMediator::OnLevelRefresh>(this);
    starRefresh =
        levelPacksModel->StarPack().OnRefresh.Connect<&LevelPackInfoMediator::OnStarLevelRefresh>(
            this);
    loaded = gameplayLoaded->Connect<&LevelPackInfoMediator::OnGameplayLoaded>(this);
    // The view may have raised OnRefresh before this connection existed, so the first reading is
    // made directly.
    Refresh();
}

void LevelPackInfoMediator::OnRemove() {
    refresh = {};
    levelRefresh = {};
    starRefresh = {};
    loaded = {};
}

void LevelPackInfoMediator::Refresh() {
    const int pack = view->PackID();
    if (!levelPacksModel->Config().GetPack(pack))
        return;  // not filled in yet (a pooled card waiting for its pack)
    const int completed = levelPacksModel->NumCompletedLevels(pack);
    // A star level gives no stars; it is one star itself, as its level button shows.
    const int stars =
        pack == StarPackData::ID ? completed : levelPacksModel->NumCollectedStars(pack);
    // A pack counts as unlocked when its first level is.
    const bool unlocked = levelPacksModel->IsLevelUnlocked(pack, 0);
    const bool active = gameplayModel->CurrentLevel().first() == pack;
    view->SetProgress(completed, stars, unlocked, active);
}

void SetPackData(LevelPackInfoView& view, const LevelPackCatalogue& catalogue, int packID) {
    const LevelPackData* pack = catalogue.GetPack(packID);
    // An unknown id leaves the card as it was and raises no refresh.
    if (!pack)
        return;
    const bool starPack = packID == StarPackData::ID;
    const Color color{pack->color.r, pack->color.g, pack->color.b, pack->color.a};
    // With 12 star levels of which 5 are completed, the total set here is 12 and the mediator
    // supplies the 5.
    view.SetData(packID, LevelPackText(starPack ? IDS_LEVEL_PACK_STAR : pack->title),
                 pack->NumLevels(), starPack ? pack->NumLevels() : pack->TotalStars(), color,
                 starPack);
}

}  // namespace VarnFramework::LevelPacks
