// The open pack: a panel that pops out of the chosen card with the pack's face on top and one
// button per level below it, and a close button. It keeps no progress of its own.
//
// Show(posY) places the panel 400 canvas units above the card's height on the screen, small and
// transparent, and brings it to its resting place (its local y = half its height) with a swell
// and a settle; Hide() sends it back towards where it came from, shrinking and fading, and then
// deactivates it. Durations grow with the distance d travelled: 0.3 s + 0.00003 s per unit.
// A shown panel shown again is first hidden at once. When the panel is deactivated its level
// buttons go back to their factory (LevelPackMediator).
//
// LevelPackMediator opens it on ShowLevelPackSignal, closes it on HideLevelPackSignal (close
// button, a started level) and at once when a tab other than the level packs is shown.
#pragma once

#include <vector>

#include "core/callback.h"
#include "framework/level_pack_signals.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "screens/audio_clips_config.h"
#include "screens/audio_player_model.h"
#include "screens/level_button.h"
#include "screens/level_pack_info_view.h"

namespace VarnFramework::LevelPacks {

class LevelPackView final : public VarnView {
  public:
    static constexpr float START_SCALE = 0.6f;
    static constexpr float OFFSET_FROM_CARD = 400;
    static constexpr float HIDE_DROP = 100;
    static constexpr float FADE_IN_BUTTONS = 0.15f;

    // Set in the scene.
    platform::RectTransform* container = nullptr;  // the level buttons' grid
    platform::Image* closeButtonBackground = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    platform::CanvasGroup* content = nullptr;
    LevelPackInfoView* info = nullptr;
    int columns = 5;
    platform::Vector2 cellSize{180, 200};
    bool rightToLeft = false;  // the levels run from the right, as Arabic reads

    // Seconds the show or hide takes over a distance (0 when not animated).
    static float Duration(float distance, bool animate);

    void Show(float posY, bool animate);
    // False, doing nothing, when the panel is not shown.
    bool Hide(bool animate);
    bool IsShown() const { return isShown; }
    float EndY() const { return endY; }
    // The close button's background turns black for the star pack, white otherwise.
    void SetStarPackMode(bool starPack);
    void SetLevelButtons(const std::vector<LevelButton*>& buttons);
    const std::vector<LevelButton*>& LevelButtons() const { return levelButtons; }
    // Empties the list; the buttons are the caller's again.
    std::vector<LevelButton*> TakeLevelButtons();

    // Raised when the panel is deactivated.
    Callback<> OnDisabled;

  protected:
    void OnDisable() override { OnDisabled.Raise(); }

  private:
    platform::CanvasGroup* Group() const;
    // The local y at which the panel's centre stands at `screenHeight` pixels from the bottom.
    float LocalYAt(float screenHeight);
    float StartY() const;

    std::vector<LevelButton*> levelButtons;
    float endY = 0;
    bool isShown = true;
    platform::Sequence animation;
    platform::Tween buttonsFade;
};

class LevelPackMediator final : public Context::VarnMediator<LevelPackView> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    void OnShow(int packID, float posY);
    void OnHide();
    void OnTabShown(Tabs::TabType tab);
    void ReleaseButtons();
    void PlayWindowSound();

    Context::Inject<ShowLevelPackSignal> showLevelPack{this};
    Context::Inject<HideLevelPackSignal> hideLevelPack{this};
    Context::Inject<Tabs::TabShownSignal> tabShown{this};
    Context::Inject<LevelButtonFactory> factory{this};
    Context::Inject<LevelPacksConfig> levelPacksConfig{this};
    Context::Inject<Audio::AudioPlayerModel> audioPlayerModel{this};
    Context::Inject<Audio::AudioClipsConfig> audioClipsConfig{this};
    ScopedConnection show, hide, tab, disabled;
};

class CloseLevelPackButton final : public VarnButton {};

class CloseLevelPackButtonMediator final : public VarnButtonMediator<CloseLevelPackButton> {
  protected:
    void OnClick() override { hideLevelPack->Dispatch(); }

  private:
    Context::Inject<HideLevelPackSignal> hideLevelPack{this};
};

}  // namespace VarnFramework::LevelPacks
