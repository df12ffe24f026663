/*
 * Applies changes to the hint balance and the skins in one order: the save record first, then
 * Save, then the refresh callback, so a listener reads the new value. A refused call returns
 * before touching any of them. Announcing the skin needs the injected signal, so at start it
 * happens in PostConstruct rather than in the constructor.
 */
#include "economy/economy_model.h"

namespace VarnFramework::Economy {

EconomyModel::EconomyModel() : JSONSave(SAVE_KEY) {
    if (isNew) {
        AddHint();
        // Written before the flag is cleared, so no crash can lose the first hint.
        WritePending();
        isNew.SetValue(false);
    }
}

void EconomyModel::PostConstruct() {
    activeSkinChanged->Dispatch(save.activeSkin);
}

void EconomyModel::AddHints(int amount) {
    save.hints += amount;
    Save();
    OnHintsRefresh.Raise();
}

bool EconomyModel::TryUseHint() {
    if (save.hints <= 0)
        return false;
    --save.hints;
    Save();
    OnHintsRefresh.Raise();
    return true;
}

bool EconomyModel::IsSkinUnlocked(const std::string& id) const {
    return economyConfig->GetSkinItem(id) || save.IsSkinUnlocked(id);
}

bool EconomyModel::TryUnlockSkin(const std::string& id) {
    // The catalogue is asked first, so an unknown id never gets recorded.
    if (!economyConfig->GetSkinItem(id) || !save.UnlockSkin(id))
        return false;
    Save();
    OnSkinsRefresh.Raise();
    return true;
}

void EconomyModel::SetActiveSkin(const std::string& id) {
    if (id == save.activeSkin)
        return;
    save.activeSkin = id;
    Save();
    OnSkinsRefresh.Raise();
    // Comes after the record is updated, because the skin command reads ActiveSkin from the model.
    activeSkinChanged->Dispatch(id);
}

}  // namespace VarnFramework::Economy
