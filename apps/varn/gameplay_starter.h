// Until the play screen's own controls exist, these stand in for them in the main scene. The view
// shows the level's name above the board and the desktop keys below it and keeps the board clear
// of those bands; its mediator turns the keys into the signals the play screen's buttons raise
// (R restart, H hint, N and P the next and previous unlocked level) and continues to the next
// level a moment after each win. With random levels (--random) the view loads a freshly
// generated board itself: R plays it again, N makes a new one.
//
// The view lives in the main scene for the rest of the run; its mediator as long as it.
#pragma once

#include "core/callback.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/ui/text.h"
#include "progression/gameplay_model.h"
#include "progression/gameplay_signals.h"

namespace varn {

class GameplayStarter : public VarnFramework::VarnView {
  public:
    // Seconds between a win's report and the next level.
    static constexpr float NEXT_LEVEL_DELAY = 1.2f;

    explicit GameplayStarter(bool randomLevels) : randomLevels(randomLevels) {}

    // A desktop key was pressed: 'r', 'h', 'n' or 'p' as above; others are ignored.
    void OnKey(char key);
    Callback<char> OnLevelKey;

    const bool randomLevels;
    void SetLevelName(const std::string& name) { levelName_->text = name; }
    // Runs `next` NEXT_LEVEL_DELAY seconds from now, unless a key moves on first.
    void ContinueLater(std::function<void()> next);
    void LoadRandomLevel();

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override { KeepBoardInSafeBand(); }

  private:
    static void KeepBoardInSafeBand();
    void BuildLabels();

    platform::Text* levelName_ = nullptr;
};

class GameplayStarterMediator final : public VarnFramework::Context::VarnMediator<GameplayStarter> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    using Level = VarnFramework::Gameplay::Level;
    void OnLevelKey(char key);
    void OnGameplayLoaded(const Level& level);
    void OnGameplayWon(const VarnFramework::Gameplay::GameplayWinData& win);
    void ToggleHint();
    void Step(int step);

    template <class T>
    using Inject = VarnFramework::Context::Inject<T>;
    Inject<VarnFramework::Gameplay::GameplayModel> gameplayModel{this};
    Inject<VarnFramework::Gameplay::LoadGameplaySignal> loadGameplay{this};
    Inject<VarnFramework::Gameplay::RestartGameplaySignal> restartGameplay{this};
    Inject<VarnFramework::Gameplay::ContinueGameplaySignal> continueGameplay{this};
    Inject<VarnFramework::Gameplay::ToggleHintSignal> toggleHint{this};
    Inject<VarnFramework::Gameplay::GameplayLoadedSignal> gameplayLoaded{this};
    Inject<VarnFramework::Gameplay::GameplayWonSignal> gameplayWon{this};
};

}  // namespace varn
