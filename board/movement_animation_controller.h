// Where the feel of the game lives: turns drags on tips and touches on tiles into operations of
// the rules model and into animations of the board's views.
//
// Dragging a tip slides it along one grid direction, at most one step from the centre of its
// tile, with a segment growing behind it; a move (or an undo) is made when the tip's centre comes
// over another tile, so one continuous drag lays a path tile by tile. A finger faster than the
// tip leaves a trail of cells the tip then follows, a step at a time, even after the finger has
// stopped or lifted; the winning step ends the drag. Touching a filled tile cuts its path back to
// it in one animated chain. After each change the next hint is shown while hints are on; once the
// level is won nothing moves any more.
//
// One per board scene, set up once per level by the board controller. It lives in the same object
// tree as the level view and the rules model's owner, so that everything it listens to still
// exists while it unsubscribes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/animation_sequencer.h"
#include "board/color_config.h"
#include "board/connection_view.h"
#include "board/level_view.h"
#include "core/drag_answer.h"
#include "core/gameplay_model.h"
#include "core/hints_model.h"
#include "platform/scene/component.h"

class MovementAnimationController : public platform::Component {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;

    // Sets up the scene's controller for a level. Throws std::logic_error when it has none.
    static void Initialize(LevelView& levelView, GameplayModel& gameplayModel, bool hintsEnabled);

    // The hint the board shows now: the solver's next hint while hints are on, none otherwise.
    std::optional<HintData> ShownHint() const;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Setup(LevelView& view, GameplayModel& model, bool hints);
    void OnSwipeStarted(int tipID);
    void OnSwipe(int tipID, platform::Vector2 point);
    void OnSwipeEnded(int tipID, platform::Vector2 point);
    void EndDrag();
    void OnTileRaycastHit(int tileID);
    void OnTileClicked(int tileID);
    void OnGameplayWon();
    void OnTurnOnHints();
    void OnTurnOffHints();
    void DisableAnimating() { animating = false; }

    // Where a point draws the tip from the centre of its tile: the grid direction, the reach
    // along it (at most one step) and what the rules make of a step that way.
    struct Bearing {
        Point2D direction;
        float reach;
        DragAnswer answer;
    };
    Bearing BearingOf(platform::Vector2 point) const;
    // A cell the finger has passed through during the drag, with its last point in it.
    struct TrailPoint {
        Point2D cell;
        platform::Vector2 point;
    };
    Point2D CellUnder(platform::Vector2 point) const;
    void AddToTrail(platform::Vector2 point);
    TrailPoint NextOnTrail();
    // Slides the tip toward the next point of the finger's trail and grows its segment (or
    // makes a warp step over an edge).
    void Aim();
    // The trail goes on past the tip's tile in a way the tip may follow.
    bool FingerIsAhead();
    void FollowFinger();

    // Makes what the drag means under the rules and animates the records that come back.
    void ApplyAndAnimate(int tipID, Point2D step);
    void AnimateStep(const GameplayEventData& record);
    void SingleUndo(const GameplayEventData& record);
    void ChainUndo(const std::vector<GameplayEventData>& records);
    void RunTeleportSequence(const GameplayEventData& record);
    void RunWarp(const GameplayEventData& record);
    // Takes a warp step back by dragging out through the edge the tip came in by; the drag ends.
    void UndoWarp(const GameplayEventData& record);
    void HandleConnection(const DragAnswer& answer, Point2D direction);
    void FinishConnectionView();
    float SegmentReach(const ConnectionView& segment) const;
    void HandleHints();

    TileView& ViewOf(const TileModel* tile) const { return *levelView->GetTile(tile->id); }
    platform::Color ColorOf(int value) const { return colorConfig->ColorOf(value); }

    LevelView* levelView = nullptr;
    GameplayModel* gameplayModel = nullptr;
    LevelModel* levelModel = nullptr;
    const ColorConfig* colorConfig = nullptr;
    VarnFramework::Utils::AnimationSequencer::AnimationSequencer* sequencer = nullptr;
    std::unique_ptr<HintsModel> hintsModel;
    TipView* currentTipView = nullptr;
    ConnectionView* currentConnectionView = nullptr;
    // The cells the finger has passed through ahead of the tip, the finger's own last: what the
    // tip catches up with after each step.
    std::vector<TrailPoint> trail;
    // The finger is lifted but the tip has not yet reached the tile it was lifted over.
    bool released = false;
    std::optional<HintData> previousHint;
    float referenceDistance = 1;
    bool movementBlocked = false;
    bool animating = false;
    bool hintsEnabled = false;
    // Every listener added in Setup; let go in OnDestroy, while the views still exist.
    std::vector<ScopedConnection> connections;
};
