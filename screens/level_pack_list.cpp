/*
 * Fills the pack list when its mediator registers, turns a click on a card into the open or the
 * locked signal, and keeps the star total current. The factory fills a card before handing it out,
 * so the mediator only has to parent, order and lay out finished cards. A click reads the pack
 * back from the card itself, so no separate table of cards and packs is kept.
 */
#include "screens/level_pack_list.h"

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::LevelPacks {

std::string LevelPackButton::ButtonName() const {
    return "LevelPackButton:" + std::to_string(PackID());
}

float LevelPackButton::ScreenHeight() const {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect)
        return 0;
    // The rectangle's y runs down from the top of the screen, so the centre is flipped: on a 1920
    // pixel screen a card at y 300 with height 200 gives 1920 - 400 = 1520.
    const platform::RectF r = rect->ScreenRect();
    return static_cast<float>(platform::Screen::Size().height) - (r.y + r.h / 2);
}

void LevelPackButtonMediator::OnClick() {
    const int pack = view->PackID();
    // A pack counts as open once its first level, index 0, is unlocked.
    if (levelPacksModel->IsLevelUnlocked(pack, 0))
        showLevelPack->Dispatch(pack, view->ScreenHeight());
    else
        showLevelPackLocked->Dispatch(pack);
}

std::vector<LevelPackButton*> LevelPackButtonFactory::GetButtons() {
    std::vector<LevelPackButton*> buttons;
    auto add = [&](int pack) {
        // A pack for which the pool gives no card is left out, so the result holds no null
        // pointers.
        if (LevelPackButton* button = GetInstance(pack))
            buttons.push_back(button);
    };
    if (levelPacksConfig->starPack.NumLevels() > 0)
        add(StarPackData::ID);
    for (int pack = 0; pack < levelPacksConfig->NumPacks(); ++pack)
        add(pack);
    return buttons;
}

LevelPackButton* LevelPackButtonFactory::GetInstance(int packID) {
    LevelPackButton* button = VarnFactory::GetInstance();
    if (button && button->info)
        SetPackData(*button->info, *levelPacksConfig, packID);
    return button;
}

void LevelPacksMediator::OnRegister() {
    for (LevelPackButton* button : factory->GetButtons()) {
        platform::Transform& card = button->transform();
        card.SetParent(&view->container->transform(), false);
        card.SetLocalScale(platform::Vector3(1, 1, 1));
        card.SetSiblingIndex(1);
    }
    // The column is laid out before the scroll position is set, because a normalized position is
    // relative to the size of the content.
    if (auto* layout = view->container->gameObject().GetComponent<platform::VerticalLayout>())
        layout->Rebuild();
    if (view->scrollRect) {
        view->scrollRect->SetEnabled(true);
        const int packs = levelPacksModel->Config().NumPacks();
        // Position 0 is the bottom, where pack 0 lies; pack 3 of 12 gives 0.25. The cast avoids an
        // integer division that would give 0, and an empty catalogue stays at 0.
        const float at =
            packs > 0 ? static_cast<float>(levelPacksModel->CurrentPack()) / packs : 0.0f;
        view->scrollRect->SetNormalizedPosition({at, at});
    }
}

void HomeStarsMediator::OnRegister() {
    refresh = levelPacksModel->OnRefresh.Connect<&HomeStarsMediator::Refresh>(this);
    // The connection only reports later changes, so the first values are filled in here.
    Refresh();
}

void HomeStarsMediator::Refresh(int, int) {
    const int total = levelPacksModel->Config().TotalStars();
    if (view->counter) {
        view->counter->SetValue2(total);
        view->counter->SetValue1(levelPacksModel->NumCollectedStars());
    }
    // A total of 0 hides the whole view, whether or not it has a counter.
    view->gameObject().SetActive(total > 0);
}

}  // namespace VarnFramework::LevelPacks
