// Records every play of the board scene as a play record (core/play_record.h): the level the
// board controller played, the game's version, and each step, undo, chain undo and hint switch
// with its frame, counted from the board's first playable frame.
//
// While a level is played its record so far is kept in `folder`/current_play.json, rewritten
// after every operation, so that a run that ends badly (a crash, a kill) leaves what happened
// beside the log; when the board scene goes, the record becomes the level's last record,
// `folder`/records/last-KEY.json (KEY: "1-3" as players name a level, "star-2", or
// "seed-SET-SEED" for a generated level), and current_play.json goes.
//
// Added to the board scene only while `folder` is set (the game sets its data folder; tests and
// tools leave it empty), never while a record is replayed or the editor plays. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/gameplay_model.h"
#include "core/play_record.h"
#include "core/scoped_connection.h"
#include "platform/scene/component.h"

class GameplayController;

class PlayRecorder : public platform::Component {
  public:
    static inline std::filesystem::path folder;
    static inline std::string version;

    // The file the level's last record goes to; empty for a level with no name (an editor grid).
    static std::filesystem::path LastRecordFile(const PlayRecordLevel& level);
    static std::filesystem::path CurrentRecordFile() { return folder / "current_play.json"; }

    const std::vector<PlayOperation>& operations() const { return operations_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Routine WaitForBoard();
    void OnOperation(GameplayModel::Operation operation, int id,
                     VarnFramework::Utils::Math::Point2D direction);
    void OnHintsOn() { Add({.kind = PlayOperation::Kind::Hint, .id = 1}); }
    void OnHintsOff() { Add({.kind = PlayOperation::Kind::Hint, .id = 0}); }
    void Add(PlayOperation operation);
    PlayRecord Record() const;

    GameplayController* board_ = nullptr;
    std::optional<PlayRecordLevel> level_;
    std::int64_t startFrame_ = 0;
    std::vector<PlayOperation> operations_;
    std::vector<ScopedConnection> connections_;
};

// Writes the file whole or not at all (written beside it, then renamed); false on failure.
bool WritePlayRecordFile(const std::filesystem::path& file, const PlayRecord& record);
