// VarnFramework::Gameplay::GameplayModel: the level lifecycle. It knows which level is being
// played (stored in the bridge, VarnApi::currentLevel, so the board finds it when it starts),
// loads a level by replacing the board scene "Gameplay", restarts and continues, and turns the
// board's reports into signals: its stars, and its win as a GameplayWinData.
//
// Loading, on the shared routine runner: LoadingGameplaySignal and ShowAsyncLoaderSignal at once;
// 0.3 s for the overlay to fade in; the board scene loads; at the end of that frame (the board
// has started) GameplayLoadedSignal, then HideAsyncLoaderSignal.
//
// One instance, made and injected by the context, living for the whole run. Main thread only.
#pragma once

#include <optional>

#include "framework/injection_container.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"
#include "progression/gameplay_signals.h"
#include "progression/level_packs_model.h"

namespace VarnFramework::Gameplay {

class GameplayModel final : public Context::Injectable {
  public:
    static constexpr const char* GAMEPLAY_SCENE = "Gameplay";
    static constexpr float OVERLAY_FADE_SECONDS = 0.3f;

    ~GameplayModel() override;

    // Starts loading `level`. Refused (false, nothing changes) for a negative id, and, unless
    // forced, for the level already current.
    bool LoadLevel(const Level& level, bool force);
    // Starts loading the board with no catalogue level current ((-1, -1)), in the same steps: the
    // daily puzzle while one is chosen (VarnApi::dailyLevel), else a generated level
    // (VarnApi::generatedLevelNumber).
    void LoadOutsideLevel();
    // The current level again; a level outside the catalogue is reloaded as it is.
    void RestartLevel();
    // A level outside the catalogue: the daily puzzle or a generated one.
    static bool IsOutside(const Level& level) { return level.first() < 0 || level.second() < 0; }
    // The level after the current one; false, loading nothing, after the last level of the game.
    bool LoadNextLevel();

    void GameplayWon(int stars, int totalStars);
    void StarsChanged(int stars, int totalStars) { starsChanged->Dispatch(stars, totalStars); }

    // (-1, -1) before the first load.
    const Level& CurrentLevel() const;
    // The last win; none before the first.
    const std::optional<GameplayWinData>& WinData() const { return winData; }
    // The recording of the win fills in its star-pack part.
    void SetStarLevelWinData(const StarLevelWinData& data);

    LevelPacks::LevelPacksModel& LevelPacks() const { return *levelPacksModel; }

  private:
    platform::Routine Load();

    Context::Inject<LevelPacks::LevelPacksModel> levelPacksModel{this};
    Context::Inject<LoadingGameplaySignal> loadingGameplay{this};
    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    Context::Inject<StarsChangedSignal> starsChanged{this};
    Context::Inject<GameplayWonSignal> gameplayWon{this};
    Context::Inject<ShowAsyncLoaderSignal> showAsyncLoader{this};
    Context::Inject<HideAsyncLoaderSignal> hideAsyncLoader{this};

    std::optional<GameplayWinData> winData;
    platform::RoutineHandle loading;
};

}  // namespace VarnFramework::Gameplay
