// The board controller: on the board scene's first frame it finds out which level to play (the
// level editor's record while the editor plays it, or the level of a replayed play record, else
// the bridge's current level, looked up in the catalogue), gets its board (a stored grid, a seeded
// record rebuilt by the generator, or a freshly generated random level when no level is set),
// creates the rules model, the level view and the movement controller, and then relays the two
// results of play to the framework: each change of the stars collected, one frame later, and the
// win, once the victory wave has finished.
//
// One per board scene, in the same object tree as the level view and the movement controller;
// it owns the level's board and rules models. A level is never replaced inside a scene: a restart
// or the next level loads the scene anew.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/animation_sequencer.h"
#include "board/level_generator_driver.h"
#include "board/level_view.h"
#include "core/gameplay_model.h"
#include "core/play_record.h"
#include "core/serialized_gameplay_event_data.h"
#include "platform/scene/component.h"
#include "progression/level_pack_data.h"

class GameplayController : public platform::Component {
  public:
    explicit GameplayController(const LevelPackCatalogue* levelPacksConfig)
        : levelPacksConfig(levelPacksConfig) {}

    // None until the level's board is built (a generated one takes some frames).
    std::unique_ptr<GameplayModel> gameplayModel;
    LevelView* levelView = nullptr;

    // Every move of every tip of the scene's board, tip by tip, as stored records (the level
    // editor keeps a solved level's moves as its hints). Empty without a board.
    static std::vector<SerializedGameplayEventData> GetHintData();

    const LevelModel* levelModel() const { return levelModel_.get(); }
    // The level as a play record names it, once its board is built: its catalogue place, or
    // the set and seed it was generated from, or the editor's grid.
    std::optional<::PlayRecordLevel> playedLevel;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Initialize(std::unique_ptr<LevelModel> level, bool hintsEnabled);
    bool PlayRecordLevel(const ::PlayRecordLevel& level);
    void Generate(int32_t levelNumber, int parametersID, bool hintsEnabled);
    void OnGenerationComplete(LevelModel& level, int seed);
    void OnPointsChanged();
    void OnGameplayWon();
    void OnAllAnimationsCompleted();
    platform::Routine ReportStarsNextFrame();
    LevelGeneratorDriver& Generator() const;

    const LevelPackCatalogue* levelPacksConfig;
    std::unique_ptr<LevelModel> levelModel_;
    bool generatedHintsEnabled_ = false;
    int generatedParametersID_ = 0;
    ScopedConnection generatorConnection_;
    // Let go in OnDestroy, while the sequencer and the models still exist.
    std::vector<ScopedConnection> connections_;
};
