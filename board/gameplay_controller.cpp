/*
 * Picks the level for a board scene, sets up its models and view, and passes the results of play
 * to VarnApi. Start takes the first source that fits: the edited level, a replayed record, a
 * catalogue entry, the daily level when there is no entry, and otherwise a generated level. A path
 * that yields a board ends in Initialize, either directly or, for generated levels, later through
 * OnGenerationComplete. After that, signals from the rules model and the sequencer drive the
 * reports.
 */
#include "board/gameplay_controller.h"

#include <limits>
#include <stdexcept>
#include <variant>

#include "board/level_editor_controller.h"
#include "board/movement_animation_controller.h"
#include "board/replay_driver.h"
#include "board/varn_api.h"
#include "core/gameplay_event_data_factory.h"
#include "core/level_factory.h"
#include "core/log.h"
#include "generation/random_source.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "progression/level_utils.h"

using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;
using Self = GameplayController;

namespace {

// The level's index counted over all numbered packs: how seeded levels are numbered when baked.
int32_t LevelNumber(const LevelPackCatalogue& catalogue, int packID, int levelID) {
    // With packs of 10, 20 and 30 levels, level 4 of pack 2 is 10 + 20 + 4 = 34. The star pack is
    // numbered after all the others, so its level 4 is 60 + 4 = 64. Any other packID is used as an
    // index and must lie inside levelPacks.
    if (packID == StarPackData::ID) {
        int32_t before = 0;
        for (const LevelPackData& pack : catalogue.levelPacks)
            before += pack.NumLevels();
        return before + levelID;
    }
    int32_t before = 0;
    for (int p = 0; p < packID; ++p)
        before += catalogue.levelPacks[p].NumLevels();
    return before + levelID;
}

}  // namespace

void GameplayController::Start() {
    // Connected before a level is chosen, because the paths below return early. The handler
    // therefore has to cope with a board that doesn't exist yet.
    connections_.push_back(
        AnimationSequencer::Find(scenes())
            ->OnAllSequencesComplete.Connect<&Self::OnAllAnimationsCompleted>(this));
    // The level editor's grid while the editor plays it.
    if (const SerializedLevelModel* edited = LevelEditorController::PlayedLevel()) {
        playedLevel = ::PlayRecordLevel{.grid = *edited};
        Initialize(LevelFactory::CreateLevelModel(*edited), false);
        return;
    }
    if (ReplayDriver::record && PlayRecordLevel(ReplayDriver::record->level))
        return;
    const VarnApi::Level level = VarnApi::currentLevel;
    // The game's one catalogue when the framework has handed it over; this scene's own otherwise.
    if (VarnApi::levelPacksConfig)
        levelPacksConfig = VarnApi::levelPacksConfig;
    // A negative number in either part means that no catalogue level is set; the entry then stays
    // null, which leads to the daily or a generated level.
    const LevelPackEntry* entry = levelPacksConfig && level.first() >= 0 && level.second() >= 0
                                      ? levelPacksConfig->GetLevel(level.first(), level.second())
                                      : nullptr;
    // If the daily seed gives no level, control falls through to the generated level below.
    if (!entry && VarnApi::dailyLevel) {
        if (auto daily = Generator().GeneratePrebakedLevel(VarnApi::dailyLevel->seed,
                                                           VarnApi::dailyLevel->parametersID)) {
            playedLevel = ::PlayRecordLevel{
                .seeded = std::pair(VarnApi::dailyLevel->seed, VarnApi::dailyLevel->parametersID)};
            Initialize(std::move(daily), false);
            return;
        }
        LogError("[Gameplay] The daily level (seed " + std::to_string(VarnApi::dailyLevel->seed) +
                 ") gives no level; playing a generated level instead.");
    }
    if (!entry || entry->IsEmpty()) {
        // Without an entry, the first number drawn is stored in VarnApi::generatedLevelNumber and
        // value_or picks it up again on later loads, so a restart asks for the same number while
        // it stays set.
        const int32_t fresh = RandomInt(0, std::numeric_limits<int32_t>::max());
        if (entry)  // an empty catalogue record: a fresh level every time
            Generate(fresh, 0, false);
        else
            Generate(VarnApi::generatedLevelNumber.emplace(
                         VarnApi::generatedLevelNumber.value_or(fresh)),
                     0, false);
        return;
    }
    // Tutorial entries are played with hints: this flag ends up as hintsEnabled in the
    // MovementAnimationController.
    const bool tutorial = entry->IsTutorial();
    const ::PlayRecordLevel place{.catalogue = std::pair(level.first(), level.second())};
    if (const auto* grid = std::get_if<SerializedLevelModel>(&entry->record)) {
        playedLevel = place;
        Initialize(LevelFactory::CreateLevelModel(*grid), tutorial);
        return;
    }
    // Empty records and stored grids have been dealt with above; std::get would throw on anything
    // but a baked record.
    const auto& baked = std::get<BakedLevelConfig>(entry->record);
    if (auto rebuilt = Generator().GeneratePrebakedLevel(baked.seed, baked.parametersID)) {
        playedLevel = place;
        Initialize(std::move(rebuilt), tutorial);
        return;
    }
    // A catalogue baked with another random source: never leave the player on an empty board.
    const int32_t number = LevelNumber(*levelPacksConfig, level.first(), level.second());
    LogError("[Gameplay] Level " + LevelUtils::GetLevelName(level) + " (seed " +
             std::to_string(baked.seed) + ", parameter set " + std::to_string(baked.parametersID) +
             ") gives no level; playing a level searched for level number " +
             std::to_string(number) + " instead.");
    Generate(number, baked.parametersID, tutorial);
}

// A replayed record's grid or seeded level; false for a catalogue level (the bridge names it).
bool GameplayController::PlayRecordLevel(const ::PlayRecordLevel& level) {
    playedLevel = level;
    if (level.grid) {
        Initialize(LevelFactory::CreateLevelModel(*level.grid), false);
        return true;
    }
    if (!level.seeded)
        return false;
    if (auto seeded =
            Generator().GeneratePrebakedLevel(level.seeded->first, level.seeded->second)) {
        Initialize(std::move(seeded), false);
        return true;
    }
    LogError("[Gameplay] The replayed record's level (seed " + std::to_string(level.seeded->first) +
             ", parameter set " + std::to_string(level.seeded->second) + ") gives no level.");
    // True although no board was made, so Start stops here and no other level takes the record's
    // place.
    return true;
}

LevelGeneratorDriver& GameplayController::Generator() const {
    auto* driver = scenes().FindObjectOfType<LevelGeneratorDriver>();
    if (!driver)
        throw std::logic_error("[Gameplay] The board scene has no LevelGeneratorDriver");
    return *driver;
}

// Only starts the search. The level arrives in OnGenerationComplete, so the hint flag and the
// parameter set's ID wait in members until then.
void GameplayController::Generate(int32_t levelNumber, int parametersID, bool hintsEnabled) {
    generatedHintsEnabled_ = hintsEnabled;
    generatedParametersID_ = parametersID;
    // Connected before the generator starts, so that a level finished at once would not be missed.
    generatorConnection_ =
        LevelGeneratorWrapper::LevelGenerationComplete.Connect<&Self::OnGenerationComplete>(this);
    Generator().GenerateLevel(levelNumber, parametersID);
}

void GameplayController::OnGenerationComplete(LevelModel& level, int seed) {
    // The signal belongs to the wrapper class and not to this controller; letting go at the first
    // result keeps a later one from replacing the board.
    generatorConnection_.Disconnect();
    // Records the seed the generator reports, which is what GeneratePrebakedLevel needs to rebuild
    // the level, and not the level number that was asked for.
    playedLevel = ::PlayRecordLevel{.seeded = std::pair(seed, generatedParametersID_)};
    // The level comes in by reference, so the controller takes a copy of its own.
    Initialize(level.DeepClone(), generatedHintsEnabled_);
}

// `level` must not be null. The order matters: the signals are connected before the rules model's
// Initialize, so that nothing raised there is lost, and the movement controller comes last because
// it is handed the finished view and model.
void GameplayController::Initialize(std::unique_ptr<LevelModel> level, bool hintsEnabled) {
    levelModel_ = std::move(level);
    gameplayModel = std::make_unique<GameplayModel>(*levelModel_);
    connections_.push_back(gameplayModel->PointsChanged.Connect<&Self::OnPointsChanged>(this));
    connections_.push_back(gameplayModel->GameplayWon.Connect<&Self::OnGameplayWon>(this));
    gameplayModel->Initialize();
    levelView = &LevelViewFactory::CreateLevelView(*levelModel_);
    levelView->Initialize(*levelModel_);
    MovementAnimationController::Initialize(*levelView, *gameplayModel, hintsEnabled);
}

void GameplayController::OnPointsChanged() {
    StartRoutine(ReportStarsNextFrame());
}

platform::Routine GameplayController::ReportStarsNextFrame() {
    // The points are read after the wait, so two changes within one frame lead to two reports of
    // the same, latest pair.
    co_await platform::WaitSeconds(0);
    const auto& points = gameplayModel->points();
    VarnApi::StarsChanged(points->first(), points->second());
}

void GameplayController::OnGameplayWon() {
    levelView->AnimateWin(gameplayModel->moves());
}

void GameplayController::OnAllAnimationsCompleted() {
    // Completions before the board exists or before the win are ignored, so ordinary move
    // animations report nothing.
    if (!gameplayModel || !gameplayModel->gameplayWon())
        return;
    const auto& points = gameplayModel->points();
    VarnApi::GameplayWon(points->first(), points->second());
}

void GameplayController::OnDestroy() {
    connections_.clear();
    // Still connected if the scene is left during a search; a later result would otherwise call
    // into a destroyed controller.
    generatorConnection_.Disconnect();
}

std::vector<SerializedGameplayEventData> GameplayController::GetHintData() {
    std::vector<SerializedGameplayEventData> hints;
    const auto* controller =
        platform::Engine::Current().scenes().FindObjectOfType<GameplayController>();
    if (!controller || !controller->gameplayModel)
        return hints;
    // Moves of one tip stay together, so the result doesn't tell how the moves of different tips
    // alternated in play.
    for (const auto& [tipID, moves] : controller->gameplayModel->moves()) {
        for (const GameplayEventData& move : moves)
            hints.push_back(GameplayEventDataFactory::SerializeGameplayEventData(move));
    }
    return hints;
}
