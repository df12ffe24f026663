/*
 * Feeds a recorded play back through the engine's pointer input, so the board's own drag and touch
 * handling does the work. Play is the main routine: it waits for the board, then for each
 * operation's frame and for Idle, asks the rules whether the operation is allowed, and only then
 * awaits Drag or Tap. Hint switches skip the pointer and raise the callbacks directly. Cells
 * become pointer positions through CellCentre. The first refusal ends the run with finished_ set
 * and played_ left at the refused operation's index.
 */
#include "board/replay_driver.h"

#include <algorithm>

#include "board/animation_sequencer.h"
#include "board/board_factories.h"
#include "board/gameplay_camera.h"
#include "board/gameplay_controller.h"
#include "board/tip_view.h"
#include "board/varn_api.h"
#include "core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"

using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;
using VarnFramework::Utils::Math::Point2D;

namespace {

// A drag covers its way in eighths, one per frame: from x = 0 to x = 80 the pointer goes to 10, 20
// and so on up to 80.
constexpr int MOVES_PER_CELL = 8;
// Frames the pointer rests on the target before it is lifted, giving the tip time to follow.
constexpr int HOLD_FRAMES = 4;

// Wraps the operation in an otherwise empty record, so that the log shows it in the same JSON form
// as a record file.
std::string Describe(const PlayOperation& operation) {
    return WritePlayRecord({.version = "", .level = {}, .operations = {operation}})["operations"][0]
        .dump();
}

}  // namespace

void ReplayDriver::Start() {
    if (record)
        StartRoutine(Play());
}

// Both checks are needed: the sequencer may have nothing queued while a tip is still sliding. A
// scene without a sequencer counts as having nothing queued.
bool ReplayDriver::Idle() const {
    const AnimationSequencer* sequencer = AnimationSequencer::Find(scenes());
    if (sequencer && sequencer->sequenceCount() > 0)
        return false;
    const auto tips = scenes().FindObjectsOfType<TipView>();
    return std::none_of(tips.begin(), tips.end(), [](const TipView* tip) { return tip->isMoving; });
}

platform::Vector2 ReplayDriver::CellCentre(Point2D cell) const {
    const auto* camera = scenes().FindObjectOfType<GameplayCamera>();
    // Half a unit in x and y leads from the cell's placement to its centre; the level view's
    // transform and the camera then turn that into pointer coordinates.
    const platform::Vector3 local =
        BoardPlacement(cell, *board_->levelModel()) + platform::Vector3(0.5f, 0.5f, 0);
    return camera->WorldToPointer(board_->levelView->transform().TransformPoint(local));
}

platform::Routine ReplayDriver::Drag(platform::Vector2 from, platform::Vector2 to) {
    auto& input = platform::Engine::Current().input();
    input.PointerDown(from);
    co_await platform::NextFrame();
    // Starts at 1 because the press was already at the starting point; the last move lands exactly
    // on the target.
    for (int i = 1; i <= MOVES_PER_CELL; ++i) {
        input.PointerMove(platform::Lerp(from, to, static_cast<float>(i) / MOVES_PER_CELL));
        co_await platform::NextFrame();
    }
    for (int i = 0; i < HOLD_FRAMES; ++i)
        co_await platform::NextFrame();
    input.PointerUp(to);
    // The release gets a frame of its own before the next operation can press again.
    co_await platform::NextFrame();
}

platform::Routine ReplayDriver::Tap(platform::Vector2 at) {
    auto& input = platform::Engine::Current().input();
    input.PointerDown(at);
    co_await platform::NextFrame();
    input.PointerUp(at);
    co_await platform::NextFrame();
}

platform::Routine ReplayDriver::Play() {
    co_await platform::WaitUntil([this] {
        board_ = scenes().FindObjectOfType<GameplayController>();
        return board_ && board_->gameplayModel && board_->levelView;
    });
    // Taken once the board is ready, to match the recorder, whose frames also count from there.
    const std::int64_t start = scenes().time().frameCount();
    Log("[Replay] Playing " + std::to_string(record->operations.size()) + " operations.");
    for (const PlayOperation& operation : record->operations) {
        co_await platform::WaitUntil([this, &operation, start] {
            // The recorded frame is the earliest moment, not an exact one. An operation for frame
            // 120 waits longer if the board is still animating then; later ones are still measured
            // from the same start, so delays do not add up.
            return scenes().time().frameCount() - start >= operation.frame && Idle();
        });
        GameplayModel& rules = *board_->gameplayModel;
        const LevelModel& level = *board_->levelModel();
        bool taken = true;
        try {
            switch (operation.kind) {
                case PlayOperation::Kind::Step: {
                    const TipModel* tip = level.GetTip(operation.id);
                    taken = tip && rules.CanPlayerMove(operation.id, operation.direction);
                    // Both ends are worked out before the drag begins, so the tip's position
                    // changing on the way does not shift the target.
                    if (taken)
                        co_await Drag(CellCentre(tip->position),
                                      CellCentre(tip->position + operation.direction));
                    break;
                }
                case PlayOperation::Kind::Undo: {
                    const TipModel* tip = level.GetTip(operation.id);
                    const auto* path = rules.moves().Find(operation.id);
                    // The last move on the tip's path names the tile it came from, which is where
                    // the drag must lead; a tip with no moves has nothing to undo and is refused.
                    taken = tip && path && !path->empty() && path->back().source;
                    if (taken)
                        co_await Drag(CellCentre(tip->position),
                                      CellCentre(path->back().source->position));
                    break;
                }
                case PlayOperation::Kind::Cut: {
                    taken = rules.CanChainUndo(operation.id);
                    const TileModel* tile = taken ? level.GetTile(operation.id) : nullptr;
                    taken = tile != nullptr;
                    if (taken)
                        co_await Tap(CellCentre(tile->position));
                    break;
                }
                case PlayOperation::Kind::Hint:
                    // Matches the recorder, which writes 1 for hints on and 0 for off.
                    if (operation.id == 1)
                        VarnApi::HintsActivated.Raise();
                    else
                        VarnApi::HintsDeactivated.Raise();
                    break;
            }
        } catch (const std::invalid_argument&) {
            taken = false;  // a tip this level does not have
        }
        if (!taken) {
            // played_ grows only after an operation succeeds, so here it is the refused one's
            // index, counted from zero.
            LogError("[Replay] Operation " + std::to_string(played_) + " " + Describe(operation) +
                     " is refused by the rules; the replay stops there.");
            finished_ = true;
            co_return;
        }
        ++played_;
    }
    // Lets the last operation's animations finish before the end is reported and the win is read.
    co_await platform::WaitUntil([this] { return Idle(); });
    finished_ = true;
    Log(std::string("[Replay] All operations played; the level is ") +
        (board_->gameplayModel->gameplayWon() ? "won." : "not won."));
}
