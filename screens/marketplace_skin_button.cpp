/*
 * Fills each skin button from the catalogue entry at its sibling index. A skins refresh, a
 * catalogue change and newly drawn pictures all lead to the same Refresh, which sets picture,
 * switch and id anew, so these events may come in any order. A press sends the id kept by the last
 * Refresh.
 */
#include "screens/marketplace_skin_button.h"

#include "core/log.h"

namespace VarnFramework::Marketplace {

void SkinShopItemButton::SetData(const std::string& id, const platform::Sprite* picture) {
    itemID = id;
    if (!skinBackground)
        return;
    skinBackground->SetEnabled(picture != nullptr);
    // The sprite is copied, so the button does not depend on the pointer after this call.
    if (picture)
        skinBackground->sprite = *picture;
}

void SkinShopItemButton::SetUnlocked(bool unlocked) {
    if (activeToggle)
        activeToggle->gameObject().SetActive(unlocked);
}

void SkinShopItemButton::SetActive(bool active) {
    if (activeToggle && activeToggle->IsActive() != active)
        activeToggle->SetActive(active);
}

void SkinShopItemButtonMediator::OnRegister() {
    skinsRefresh = economyModel->OnSkinsRefresh.Connect<&SkinShopItemButtonMediator::Refresh>(this);
    configChanged =
        economyConfig->OnChanged.Connect<&SkinShopItemButtonMediator::OnConfigChanged>(this);
    picturesDrawn = drawn->Connect<&SkinShopItemButtonMediator::Refresh>(this);
    VarnButtonMediator::OnRegister();
    // Makes up for what happened before the connections above, such as pictures already drawn.
    Refresh();
}

void SkinShopItemButtonMediator::OnRemove() {
    skinsRefresh = {};
    configChanged = {};
    picturesDrawn = {};
    VarnButtonMediator::OnRemove();
}

void SkinShopItemButtonMediator::Refresh() {
    const auto& items = economyConfig->SkinItems();
    const int index = view->Index();
    // With three skins the valid indexes are 0 to 2; a fourth button is deactivated before
    // items[index] is read.
    if (index < 0 || index >= static_cast<int>(items.size())) {
        LogError("[Marketplace] Skin button " + std::to_string(index) + " has no skin: the " +
                 "catalogue lists " + std::to_string(items.size()) + ".");
        view->gameObject().SetActive(false);
        return;
    }
    const Economy::SkinShopItem& item = items[index];
    const SkinPictures* pictures = Pictures();
    const platform::Sprite* picture = pictures ? pictures->Find(item.image) : nullptr;
    if (!picture && pictures && pictures->IsDrawn())  // not yet drawn: shown once they are
        LogWarning("[Marketplace] No picture '" + item.image + "' for the skin '" + item.id + "'.");
    view->SetData(item.id, picture);
    view->SetUnlocked(economyModel->IsSkinUnlocked(item.id));
    view->SetActive(economyModel->ActiveSkin() == item.id);
}

const SkinPictures* SkinShopItemButtonMediator::Pictures() const {
    // Asked first because the module binds the pictures only when it finds them in the scene.
    if (!injectionBinder->HasBinding<SkinPictures>())
        return nullptr;
    return &injectionBinder->GetInstance<SkinPictures>();
}

}  // namespace VarnFramework::Marketplace
