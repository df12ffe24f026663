#include "progression/gameplay_commands.h"

#include "board/varn_api.h"
#include "core/log.h"
#include "progression/daily_model.h"

namespace VarnFramework::Gameplay {

void ContinueGameplayCommand::Execute() {
    if (GameplayModel::IsOutside(gameplayModel->CurrentLevel())) {
        ContinueOutside();
        return;
    }
    if (gameplayModel->LoadNextLevel())
        return;
    Log("[Gameplay] " + LevelUtils::GetLevelName(gameplayModel->CurrentLevel()) +
        " is the last level of the game; on to the level packs.");
    showTab->Dispatch(Tabs::TabType::LevelPacks);
}

// After a generated level a fresh one; after the daily, on with the player's own levels.
void ContinueGameplayCommand::ContinueOutside() {
    if (!Daily::DailyModel::playing) {
        VarnApi::generatedLevelNumber.reset();
        gameplayModel->LoadOutsideLevel();
        return;
    }
    if (const auto level = gameplayModel->LevelPacks().CurrentLevel()) {
        gameplayModel->LoadLevel(*level, false);
        return;
    }
    showTab->Dispatch(Tabs::TabType::LevelPacks);
}

void SaveLevelCompletedCommand::Execute() {
    const GameplayWinData& win = *winData;
    if (!levelPacksModel->Config().GetLevel(win.packID, win.levelID)) {
        // A generated level played outside the catalogue: nothing to record.
        Log("[Gameplay] The won level is not in the catalogue; no progress is recorded.");
        return;
    }
    LevelPacks::StarPackModel& star = *starPackModel;
    const int startValue = star.CurrentStarsToNextLevel();
    const int totalValue = star.TotalStarsToNextLevel();
    const int starLevelBefore = star.CurrentLevel();
    levelPacksModel->SetLevelCompleted(win.packID, win.levelID, win.stars);
    const int starLevelAfter = star.CurrentLevel();
    StarLevelWinData progress{.startValue = startValue, .totalValue = totalValue};
    // Only a star level that has just become playable counts as unlocked: winning the current
    // star level itself leaves none current (-1), and its bar has not moved.
    if (starLevelAfter == starLevelBefore || starLevelAfter < 0) {
        progress.endValue = star.CurrentStarsToNextLevel();
    } else {
        progress.endValue = totalValue;
        progress.starLevelID = starLevelAfter;
    }
    gameplayModel->SetStarLevelWinData(progress);
}

void ToggleHintCommand::Execute() {
    if (hintsModel->WasHintActivated() || economyModel->TryUseHint()) {
        hintsModel->ToggleHint();
        return;
    }
    Log("[Hints] No hints left; the hint stays off.");
    showNoHints->Dispatch();
}

void DispatchVarnApiHintCommand::Execute() {
    if (hintsModel->IsHintActive())
        VarnApi::HintsActivated.Raise();
    else
        VarnApi::HintsDeactivated.Raise();
}

}  // namespace VarnFramework::Gameplay
