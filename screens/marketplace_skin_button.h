// The marketplace's skin buttons: one per skin of the catalogue, in catalogue order. Button number
// i (its place among its siblings) shows catalogue entry number i: the skin's picture, and a switch
// that is on while the skin is in use. A press toggles the skin (ToggleSkinSignal).
//
// Lifetime: scene objects of the marketplace screen; `skinBackground` and `activeToggle` are set
// in the scene and live as long as the button. The mediator listens to the economy, to the skin
// catalogue and to the skin pictures (redrawn when a remote value changes a skin) from
// registration to removal.
#pragma once

#include <string>

#include "core/scoped_connection.h"
#include "economy/economy_config.h"
#include "economy/economy_model.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_toggle.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "screens/marketplace_signals.h"
#include "screens/marketplace_skin_pictures.h"

namespace VarnFramework::Marketplace {

class SkinShopItemButton final : public VarnButton {
  public:
    platform::Image* skinBackground = nullptr;  // set in the scene
    VarnToggle* activeToggle = nullptr;         // set in the scene

    // Keeps the id and shows the picture (none: the picture is hidden).
    void SetData(const std::string& id, const platform::Sprite* picture);
    // The switch is shown for a skin the player owns.
    void SetUnlocked(bool unlocked);
    // Only a change moves the switch, so a refresh does not replay its slide.
    void SetActive(bool active);
    const std::string& ItemID() const { return itemID; }
    int Index() const { return transform().GetSiblingIndex(); }
    // "SkinShopItemButton:ocean".
    std::string ButtonName() const override { return "SkinShopItemButton:" + itemID; }

  private:
    std::string itemID;
};

class SkinShopItemButtonMediator final : public VarnButtonMediator<SkinShopItemButton> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  protected:
    void OnClick() override { toggleSkin->Dispatch(view->ItemID()); }

  private:
    void Refresh();
    void OnConfigChanged(Config::AbstractConfig&) { Refresh(); }
    // The scene's pictures; null in a scene without them (the buttons then show none).
    const SkinPictures* Pictures() const;

    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<Economy::EconomyConfig> economyConfig{this};
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
    Context::Inject<ToggleSkinSignal> toggleSkin{this};
    Context::Inject<SkinPicturesDrawnSignal> drawn{this};
    ScopedConnection skinsRefresh, configChanged, picturesDrawn;
};

}  // namespace VarnFramework::Marketplace
