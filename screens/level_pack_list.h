// The level packs tab's list: one card per pack, the star pack's first when it has levels, and
// the running total of stars collected.
//
// LevelPackButtonFactory gives out pooled cards filled with a pack of the catalogue.
// LevelPacksMediator puts them into the scroll area's column once, when the list registers: each
// card goes right after the column's first child, so the last pack ends up on top and pack 0 (the
// star pack below it) at the bottom, and the list opens scrolled to the current pack.
// A click on an unlocked card raises ShowLevelPackSignal with the card's height on the screen; on
// a locked one ShowLevelPackLockedSignal.
#pragma once

#include <string>
#include <vector>

#include "framework/level_pack_signals.h"
#include "framework/ui_texts.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_factory.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout.h"
#include "screens/level_pack_info_view.h"
#include "screens/level_pack_locked.h"

namespace VarnFramework::LevelPacks {

class LevelPackButton final : public VarnButton {
  public:
    LevelPackInfoView* info = nullptr;  // set in the scene

    int PackID() const { return info ? info->PackID() : -1; }
    // "LevelPackButton:2"; the star pack's is "LevelPackButton:666".
    std::string ButtonName() const override;
    // The centre of the card in pixels from the bottom of the screen.
    float ScreenHeight() const;
};

class LevelPackButtonMediator final : public VarnButtonMediator<LevelPackButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<LevelPacksModel> levelPacksModel{this};
    Context::Inject<ShowLevelPackSignal> showLevelPack{this};
    Context::Inject<ShowLevelPackLockedSignal> showLevelPackLocked{this};
};

class LevelPackButtonFactory final : public VarnFactory<LevelPackButton> {
  public:
    // The star pack's card when it has levels, then packs 0, 1, ...
    std::vector<LevelPackButton*> GetButtons();
    LevelPackButton* GetInstance(int packID);

  private:
    using VarnFactory::GetInstance;
    Context::Inject<LevelPacksConfig> levelPacksConfig{this};
};

class LevelPacksView final : public VarnView {
  public:
    // Set in the scene: the column the cards go into, and the scroll area it slides in.
    platform::RectTransform* container = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
};

class LevelPacksMediator final : public Context::VarnMediator<LevelPacksView> {
  public:
    void OnRegister() override;

  private:
    Context::Inject<LevelPackButtonFactory> factory{this};
    Context::Inject<LevelPacksModel> levelPacksModel{this};
};

class HomeStarsView final : public VarnView {
  public:
    UI::IntCounter* counter = nullptr;  // set in the scene
};

// Collected of all the numbered packs' stars; hidden when the catalogue offers none.
class HomeStarsMediator final : public Context::VarnMediator<HomeStarsView> {
  public:
    void OnRegister() override;
    void OnRemove() override { refresh = {}; }

  private:
    void Refresh(int = 0, int = 0);

    Context::Inject<LevelPacksModel> levelPacksModel{this};
    ScopedConnection refresh;
};

}  // namespace VarnFramework::LevelPacks
