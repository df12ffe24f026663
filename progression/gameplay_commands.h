// The commands of the level lifecycle, each run by its signal (see GameplayModule):
//   LoadGameplaySignal(level)   -> LoadGameplayCommand: load it, unless it is current already
//   RestartGameplaySignal       -> RestartGameplayCommand: load the current level again
//   ContinueGameplaySignal      -> ContinueGameplayCommand: the next level; after the last
//                                  level of the game, the level packs; after a generated level
//                                  a fresh one, after the daily the player's current level
//   GameplayWonSignal(win)      -> SaveLevelCompletedCommand: record the win and how it moved
//                                  the star pack's bar
//   ToggleHintSignal            -> ToggleHintCommand: switch the hint, paying for it once a level
//                                  (ShowNoHintsSignal when the balance is empty)
//   Hint(De)ActivatedSignal     -> DispatchVarnApiHintCommand: show or hide it on the board
#pragma once

#include "economy/economy_model.h"
#include "framework/tab_signals.h"
#include "framework/varn_command.h"
#include "progression/gameplay_model.h"
#include "progression/hints_model.h"
#include "progression/star_pack_model.h"

namespace VarnFramework::Gameplay {

class LoadGameplayCommand final : public Context::VarnCommand {
  public:
    void Execute() override { gameplayModel->LoadLevel(*level, false); }

  private:
    Context::Inject<Level> level{this};
    Context::Inject<GameplayModel> gameplayModel{this};
};

class RestartGameplayCommand final : public Context::VarnCommand {
  public:
    void Execute() override { gameplayModel->RestartLevel(); }

  private:
    Context::Inject<GameplayModel> gameplayModel{this};
};

class ContinueGameplayCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    void ContinueOutside();

    Context::Inject<GameplayModel> gameplayModel{this};
    Context::Inject<Tabs::ShowTabSignal> showTab{this};
};

class SaveLevelCompletedCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<GameplayWinData> winData{this};
    Context::Inject<GameplayModel> gameplayModel{this};
    Context::Inject<LevelPacks::LevelPacksModel> levelPacksModel{this};
    Context::Inject<LevelPacks::StarPackModel> starPackModel{this};
};

class ToggleHintCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<HintsModel> hintsModel{this};
    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<ShowNoHintsSignal> showNoHints{this};
};

class DispatchVarnApiHintCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<HintsModel> hintsModel{this};
};

}  // namespace VarnFramework::Gameplay
