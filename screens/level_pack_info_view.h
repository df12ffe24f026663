// A level pack's card face, shared by the pack list and the open pack's header: its number (a
// roman numeral, a lock while the pack is locked, a star for the star pack), its title, how many
// of its levels are completed (a counter and a progress bar), its stars collected, and its colour.
//
// LevelPackInfoView::SetData fills in what the catalogue says; SetProgress what the player did.
// LevelPackInfoMediator calls SetProgress from the progress models on registration, whenever the
// card becomes active, after every recorded win and after every level load.
#pragma once

#include <string>

#include "core/callback.h"
#include "framework/ui_texts.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/gameplay_model.h"
#include "progression/gameplay_signals.h"
#include "progression/level_packs_model.h"

namespace VarnFramework::LevelPacks {

class LevelPackNumber final : public platform::Component {
  public:
    // Set in the scene.
    platform::Image* background = nullptr;
    platform::GameObject* star = nullptr;
    platform::GameObject* lock = nullptr;
    UI::RomanInt* number = nullptr;
    platform::Image* stroke = nullptr;

    void SetNumber(int value);
    // The star instead of the numeral and no lock; `color` on the background and the stroke.
    void SetStarPackMode(bool starPack, platform::Color color);
    void SetUnlocked(bool unlocked);
    // The stroke marks the pack holding the current level.
    void SetActive(bool active);
    bool IsStarPackMode() const { return isStarPackMode; }

  private:
    bool isStarPackMode = false;
};

class LevelPackStars final : public platform::Component {
  public:
    UI::IntCounter* counter = nullptr;  // set in the scene

    void SetTotal(int total);
    void SetCollected(int collected);
    // Shown only for an unlocked pack that offers stars.
    void SetUnlocked(bool unlocked);
    bool Unlocked() const { return unlocked; }

  private:
    void Refresh();

    bool unlocked = false;
};

class LevelPackInfoView : public VarnView {
  public:
    static constexpr platform::Color STAR_PACK_BAR{0, 0, 0, 0.15f};
    static constexpr platform::Color PACK_BAR{1, 1, 1, 0.3f};

    // Set in the scene.
    platform::Color starColor = platform::Color::white();
    platform::Color disabledColor = platform::Color::white();
    LevelPackNumber* number = nullptr;
    platform::Text* title = nullptr;
    UI::IntCounter* levelsCounter = nullptr;
    LevelPackStars* stars = nullptr;
    platform::Image* background = nullptr;
    platform::Image* progressBar = nullptr;  // a filled image

    void SetData(int packID, const std::string& titleText, int totalLevels, int totalStars,
                 platform::Color backgroundColor, bool isStarPack);
    void SetProgress(int completedLevels, int collectedStars, bool unlocked, bool active);

    // 666 for the star pack.
    int PackID() const { return storedNumber - 1; }
    bool IsStarPack() const { return isStarPack; }
    bool IsUnlocked() const { return unlocked; }
    int TotalLevels() const { return totalLevels; }

    // Raised when the card becomes active and when it is given a pack: time to show progress.
    Callback<> OnRefresh;

  protected:
    void OnEnable() override { OnRefresh.Raise(); }

  private:
    void ApplyStarPackMode();
    void ApplyUnlocked();

    int storedNumber = 0;  // no pack until SetData
    int totalLevels = 0;
    platform::Color backgroundColor = platform::Color::white();
    bool isStarPack = false;
    bool unlocked = true;
};

class LevelPackInfoMediator final : public Context::VarnMediator<LevelPackInfoView> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    void Refresh();
    void OnLevelRefresh(int, int) { Refresh(); }
    void OnStarLevelRefresh(int) { Refresh(); }
    void OnGameplayLoaded(const Gameplay::Level&) { Refresh(); }

    Context::Inject<LevelPacksModel> levelPacksModel{this};
    Context::Inject<Gameplay::GameplayModel> gameplayModel{this};
    Context::Inject<Gameplay::GameplayLoadedSignal> gameplayLoaded{this};
    ScopedConnection refresh, levelRefresh, starRefresh, loaded;
};

// Fills a card face with a pack of the catalogue: the star pack's title is IDS_LEVEL_PACK_STAR,
// a numbered pack's its own title key, both as English text. The star pack's stars are its
// levels, one star each (its mediator counts the completed ones).
void SetPackData(LevelPackInfoView& view, const LevelPackCatalogue& catalogue, int packID);

}  // namespace VarnFramework::LevelPacks
