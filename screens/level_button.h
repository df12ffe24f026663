// One level of an open pack: its number, its stars, a lock while it is locked and a mark on the
// current level. LevelButtonFactory gives them out pooled, one per level of a pack.
//
// LevelButtonMediator keeps the button showing the progress models (on registration, on every
// SetData, after every recorded win and after every level load). A click on an unlocked level
// asks for an advert at the level placement and starts it: the level loads, 0.05 s later the
// gameplay tab shows, 0.2 s after that the pack panel hides. A click on a locked level does
// nothing, not even its click sound.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "economy/ad_signals.h"
#include "framework/level_pack_signals.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_factory.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/gameplay_model.h"
#include "progression/gameplay_signals.h"
#include "progression/level_packs_model.h"

namespace VarnFramework::LevelPacks {

// The row of stars under a level's number: one sprite per (offered, collected) pair, nothing
// (a transparent `empty`) for a level offering none or more than three.
class LevelButtonStars final : public platform::Component {
  public:
    platform::Image* image = nullptr;  // set in the scene; its own Image when not set
    platform::Sprite empty, variant0, variant1, variant00, variant10, variant11, variant000,
        variant100, variant110, variant111;

    void SetTotalStars(int total);
    void SetStars(int collected);
    // The sprite for `total` offered and `collected` collected stars.
    const platform::Sprite& SpriteFor(int total, int collected) const;
    bool ShowsEmpty() const { return showsEmpty; }

  private:
    void Refresh();

    int stars = 0;
    int totalStars = 0;
    bool showsEmpty = true;
};

class LevelButton final : public VarnButton {
  public:
    // Set in the scene.
    platform::Text* number = nullptr;
    platform::GameObject* normal = nullptr;
    platform::GameObject* lock = nullptr;
    platform::GameObject* active = nullptr;
    LevelButtonStars* stars = nullptr;

    // A level offering no stars has its number centred.
    void SetData(int packID, int levelID, int totalStars);
    void SetState(bool unlocked, bool current, int collectedStars);
    int PackID() const { return packID; }
    int LevelID() const { return levelID; }
    bool Unlocked() const { return unlocked; }
    // "LevelButton:0-4" (pack id, level id).
    std::string ButtonName() const override;

    Callback<> OnRefresh;

  private:
    int packID = -1;
    int levelID = -1;
    std::optional<float> startNumberPosition;
    bool unlocked = false;
};

class LevelButtonMediator final : public VarnButtonMediator<LevelButton> {
  public:
    static constexpr float SHOW_TAB_DELAY = 0.05f;
    static constexpr float HIDE_PACK_DELAY = 0.2f;

    void OnRegister() override;
    void OnRemove() override;

  protected:
    void OnClick() override;
    // A locked level answers a touch with silence.
    void PlayClickSFX() override {
        if (Playable())
            VarnButtonMediator::PlayClickSFX();
    }

  private:
    bool Playable() const;
    void Refresh();
    void OnLevelRefresh(int, int) { Refresh(); }
    void OnStarLevelRefresh(int) { Refresh(); }
    void OnGameplayLoaded(const Gameplay::Level&) { Refresh(); }

    Context::Inject<LevelPacksModel> levelPacksModel{this};
    Context::Inject<Gameplay::GameplayModel> gameplayModel{this};
    Context::Inject<Gameplay::GameplayLoadedSignal> gameplayLoaded{this};
    Context::Inject<Gameplay::LoadGameplaySignal> loadGameplay{this};
    Context::Inject<Tabs::ShowTabSignal> showTab{this};
    Context::Inject<HideLevelPackSignal> hideLevelPack{this};
    Context::Inject<Ads::TryShowAdSignal> tryShowAd{this};
    ScopedConnection refresh, levelRefresh, starRefresh, loaded;
};

class LevelButtonFactory final : public VarnFactory<LevelButton> {
  public:
    // One per level of the pack, in level order; none for a pack the catalogue lacks.
    std::vector<LevelButton*> GetButtons(int packID);
    // Star levels offer one star; other levels what their record says.
    LevelButton* GetInstance(int packID, int levelID);

  private:
    using VarnFactory::GetInstance;
    Context::Inject<LevelPacksConfig> levelPacksConfig{this};
};

}  // namespace VarnFramework::LevelPacks
