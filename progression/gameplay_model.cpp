/*
 * Writes the level to the bridge, then runs one loading routine, which catalogue loads, outside
 * loads, restarts and moves to the next level all share. The handle to that routine lets a newer
 * load stop the older. A win is stored before it is announced, so the command that records it can
 * complete the stored data.
 */
#include "progression/gameplay_model.h"

#include "board/varn_api.h"
#include "core/log.h"
#include "framework/routine_runner.h"
#include "platform/engine/engine.h"

namespace VarnFramework::Gameplay {

GameplayModel::~GameplayModel() {
    // The routine uses this object's members after each wait, so it must stop before they are
    // destroyed.
    RoutineRunner::StopRoutine(loading);
    // The bridge's hooks point here (InitVarnApi); the board's reports go nowhere from now on.
    VarnApi::Init({});
    VarnApi::levelPacksConfig = nullptr;
}

const Level& GameplayModel::CurrentLevel() const {
    return VarnApi::currentLevel;
}

bool GameplayModel::LoadLevel(const Level& level, bool force) {
    if (level.first() < 0 || level.second() < 0)
        return false;
    if (!force && level == CurrentLevel())
        return false;
    // Set before the routine starts, because Load reads it at once. On a restart the parameter
    // refers to this same object, and the assignment changes nothing.
    VarnApi::currentLevel = level;
    // A newer load replaces one still under way, so only the last level announces itself.
    RoutineRunner::StopRoutine(loading);
    loading = RoutineRunner::StartRoutine(Load());
    return true;
}

void GameplayModel::LoadOutsideLevel() {
    VarnApi::currentLevel = {-1, -1};
    RoutineRunner::StopRoutine(loading);
    loading = RoutineRunner::StartRoutine(Load());
}

void GameplayModel::RestartLevel() {
    if (IsOutside(CurrentLevel()))
        LoadOutsideLevel();
    else
        LoadLevel(CurrentLevel(), true);
}

bool GameplayModel::LoadNextLevel() {
    const std::optional<Level> next = levelPacksModel->NextLevel(CurrentLevel());
    if (!next)
        return false;
    LoadLevel(*next, false);
    return true;
}

void GameplayModel::GameplayWon(int stars, int totalStars) {
    // Stored before the dispatch: SaveLevelCompletedCommand calls SetStarLevelWinData during it,
    // which does nothing while no win is held.
    winData = GameplayWinData{.packID = CurrentLevel().first(),
                              .levelID = CurrentLevel().second(),
                              .stars = stars,
                              .totalStars = totalStars,
                              .starLevelWinData = {}};
    gameplayWon->Dispatch(*winData);
}

void GameplayModel::SetStarLevelWinData(const StarLevelWinData& data) {
    if (winData)
        winData->starLevelWinData = data;
}

platform::Routine GameplayModel::Load() {
    // A copy, so the loading and loaded signals carry the same level across the waits.
    const Level level = CurrentLevel();
    loadingGameplay->Dispatch(level);
    showAsyncLoader->Dispatch();
    co_await platform::WaitSeconds(OVERLAY_FADE_SECONDS);
    platform::AsyncOperation scene =
        platform::Engine::Current().scenes().LoadSceneAsync(GAMEPLAY_SCENE);
    // Made outside the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    const platform::Wait loaded = platform::WaitUntil([scene] { return scene.isDone(); });
    co_await loaded;
    co_await platform::EndOfFrame();
    // Cleared before the signals go out: a listener may start another load, which must neither
    // stop the routine it is called from nor have its new handle wiped afterwards.
    loading = {};
    Log("[Gameplay] " + (IsOutside(level) ? std::string("A level outside the catalogue")
                                          : LevelUtils::GetLevelName(level)));
    gameplayLoaded->Dispatch(level);
    hideAsyncLoader->Dispatch();
}

}  // namespace VarnFramework::Gameplay
