// A toggle of the tab bar: a button with an icon, a title and a highlight (TabActiveBg) behind it
// when its screen is shown. In the menu look an active toggle lifts its icon by 80, shows its title
// and takes the active colour; in the gameplay look icons stay down, titles hide, and icons are
// white (translucent when inactive). Changes take 0.2 s. Switching into the gameplay look waits
// until the next frame.
//
// TabToggleMediator switches the toggle with the screen changes and shows its screen on a click
// (clicking the level-packs toggle on its own screen closes an open pack instead).
// TabToggleBackMediator enables the BackHandler on the toggle's object (when it has one) while
// the gameplay screen is not shown, so the back key on another screen clicks this toggle; an open
// level pack takes the back key over.
#pragma once

#include "framework/back_handler.h"
#include "framework/level_pack_signals.h"
#include "framework/tab_model.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VarnFramework::Tabs {

// The highlight of an active toggle, in one of two looks (set in the scene).
class TabActiveBg final : public platform::Component {
  public:
    static constexpr float FADE_OUT_DURATION = 0.1f;

    platform::GameObject* menuGO = nullptr;
    platform::GameObject* gameplayGO = nullptr;

    void Show();
    void Hide();
    void SetGameplayMode(bool gameplay);
};

class TabToggle : public VarnButton {
  public:
    static constexpr float ICON_LIFT = 80;

    TabType tabType = TabType::LevelPacks;  // set in the scene
    platform::Image* icon = nullptr;
    TabActiveBg* activeBg = nullptr;
    platform::Text* title = nullptr;

    bool IsActive() const { return isActive; }
    bool IsGameplay() const { return isGameplay; }
    void SetActive(bool active);
    void SetGameplayMode(bool gameplay);
    void SetColors(platform::Color normal, platform::Color active);
    // "TabToggle:Marketplace".
    std::string ButtonName() const override;

  protected:
    void Awake() override;

  private:
    platform::Routine EnterGameplayMode();
    void ApplyGameplayMode(bool gameplay);
    void Refresh();

    bool isActive = false;
    bool isGameplay = false;
    platform::Color normalColor = platform::Color::white();
    platform::Color activeColor = platform::Color::white();
    platform::Sequence animation;
    platform::RoutineHandle modeChange;
};

class TabToggleMediator final : public VarnButtonMediator<TabToggle> {
  public:
    void OnRegister() override;

  protected:
    void OnClick() override;

  private:
    void OnTabShowing(TabType tab);

    Context::Inject<TabShowingSignal> tabShowing{this};
    Context::Inject<LevelPacks::HideLevelPackSignal> hideLevelPack{this};
    Context::Inject<TabModel> tabModel{this};
};

class TabToggleBackMediator final : public Context::VarnMediator<TabToggle> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    void OnTabShowing(TabType) { Refresh(); }
    void OnShowLevelPack(int, float);
    void Refresh();

    Context::Inject<TabShowingSignal> tabShowing{this};
    Context::Inject<LevelPacks::ShowLevelPackSignal> showLevelPack{this};
    Context::Inject<LevelPacks::HideLevelPackSignal> hideLevelPack{this};
    Context::Inject<TabModel> tabModel{this};
};

}  // namespace VarnFramework::Tabs
