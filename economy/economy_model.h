// EconomyModel: the player's hint balance and the skin in use, kept in the JSON save
// "Economy.Save". Hints are spent by the hint switch and earned from the daily bonus and adverts;
// every skin of the catalogue is owned. OnHintsRefresh and OnSkinsRefresh follow every change.
//
// A fresh install holds one hint: the stored flag "Economy.IsNew" (true until then) grants it on
// the first start only. After injection the model announces the stored skin
// (ActiveSkinChangedSignal), which hands it to the board and restarts the current level.
//
// One instance, made and injected by the context, living for the whole run. Main thread only.
#pragma once

#include <string>

#include "core/callback.h"
#include "economy/economy_config.h"
#include "economy/economy_save.h"
#include "economy/economy_signals.h"
#include "framework/custom_pp.h"
#include "framework/injection_container.h"
#include "framework/json_save.h"

namespace VarnFramework::Economy {

class EconomyModel final : public Storage::JSONSave<EconomySave>, public Context::Injectable {
  public:
    static constexpr const char* SAVE_KEY = "Economy.Save";
    static constexpr const char* IS_NEW_KEY = "Economy.IsNew";

    EconomyModel();

    int NumHints() const { return save.hints; }
    void AddHint() { AddHints(1); }
    void AddHints(int amount);
    // Takes one hint; false, changing and raising nothing, when the balance is 0.
    bool TryUseHint();

    // True for every skin of the catalogue and every skin recorded as unlocked.
    bool IsSkinUnlocked(const std::string& id) const;
    // Records a catalogue skin as unlocked; false for an unknown id or one recorded already.
    bool TryUnlockSkin(const std::string& id);
    // Nothing when `id` is the active skin already; otherwise stores it and announces it.
    void SetActiveSkin(const std::string& id);
    const std::string& ActiveSkin() const { return save.activeSkin; }

    void PostConstruct() override;

    Callback<> OnHintsRefresh;
    Callback<> OnSkinsRefresh;

  private:
    Storage::BoolPP isNew{IS_NEW_KEY, true};
    Context::Inject<EconomyConfig> economyConfig{this};
    Context::Inject<ActiveSkinChangedSignal> activeSkinChanged{this};
};

}  // namespace VarnFramework::Economy
