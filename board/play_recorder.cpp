/*
 * Keeps a play's operations in memory and mirrors them to disk. Start subscribes to the hint
 * callbacks at once, but to the rules model only after WaitForBoard has found the board; that
 * routine also sets level_, and until then Add drops what it is given. OnDestroy writes the last
 * record from memory, not by moving the running file.
 */
#include "board/play_recorder.h"

#include <fstream>
#include <system_error>

#include "board/gameplay_controller.h"
#include "board/varn_api.h"
#include "core/log.h"
#include "platform/scene/scene_manager.h"

using Self = PlayRecorder;
namespace fs = std::filesystem;

bool WritePlayRecordFile(const fs::path& file, const PlayRecord& record) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << WritePlayRecord(record).dump() << "\n";
        // Closing flushes the stream, so a disk that fills up at the end shows in the test below;
        // testing before the close could miss it.
        out.close();
        if (!out) {
            fs::remove(partial, error);
            return false;
        }
    }
    // Renaming replaces the previous record in one step, so a reader finds the old record or the
    // new one, not half of one.
    fs::rename(partial, file, error);
    return !error;
}

fs::path PlayRecorder::LastRecordFile(const PlayRecordLevel& level) {
    std::string key;
    if (level.catalogue) {
        const auto [pack, id] = *level.catalogue;
        // Pack and id count from zero: pack 0, id 2 gives "1-3", and pack 666, id 1 gives
        // "star-2".
        key = (pack == 666 ? "star" : std::to_string(pack + 1)) + "-" + std::to_string(id + 1);
    } else if (level.seeded) {
        // The pair is written second value first: {7, 2} gives "seed-2-7".
        key = "seed-" + std::to_string(level.seeded->second) + "-" +
              std::to_string(level.seeded->first);
    } else {
        return {};
    }
    return folder / "records" / ("last-" + key + ".json");
}

void PlayRecorder::Start() {
    connections_.push_back(VarnApi::HintsActivated.Connect<&Self::OnHintsOn>(this));
    connections_.push_back(VarnApi::HintsDeactivated.Connect<&Self::OnHintsOff>(this));
    StartRoutine(WaitForBoard());
}

platform::Routine PlayRecorder::WaitForBoard() {
    co_await platform::WaitUntil([this] {
        // The condition stores what it finds, so board_ is set once the wait ends.
        board_ = scenes().FindObjectOfType<GameplayController>();
        return board_ && board_->gameplayModel && board_->playedLevel;
    });
    startFrame_ = scenes().time().frameCount();
    level_ = board_->playedLevel;
    connections_.push_back(
        board_->gameplayModel->OperationApplied.Connect<&Self::OnOperation>(this));
}

void PlayRecorder::OnOperation(GameplayModel::Operation operation, int id,
                               VarnFramework::Utils::Math::Point2D direction) {
    using Kind = PlayOperation::Kind;
    const Kind kind = operation == GameplayModel::Operation::Step   ? Kind::Step
                      : operation == GameplayModel::Operation::Undo ? Kind::Undo
                                                                    : Kind::Cut;
    Add({.kind = kind, .id = id, .direction = direction});
}

void PlayRecorder::Add(PlayOperation operation) {
    if (!level_)
        return;  // a hint switched before the board is there is the level's start state
    operation.frame = scenes().time().frameCount() - startFrame_;
    operations_.push_back(operation);
    // The whole record is written again each time. After a failure the operation stays in memory,
    // so the next write includes it.
    if (!WritePlayRecordFile(CurrentRecordFile(), Record()))
        LogWarning("[Records] Cannot write " + CurrentRecordFile().string() + ".");
}

PlayRecord PlayRecorder::Record() const {
    return {.version = version, .level = *level_, .operations = operations_};
}

void PlayRecorder::OnDestroy() {
    // Listeners go first, so nothing is added while the record is being finished.
    connections_.clear();
    // A play without operations leaves the level's earlier last record as it was.
    if (!level_ || operations_.empty())
        return;
    const fs::path last = LastRecordFile(*level_);
    if (!last.empty() && !WritePlayRecordFile(last, Record()))
        LogWarning("[Records] Cannot write " + last.string() + ".");
    std::error_code error;
    fs::remove(CurrentRecordFile(), error);
}
