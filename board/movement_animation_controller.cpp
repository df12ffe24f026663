#include "board/movement_animation_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/animation_constants.h"
#include "board/audio_controller.h"
#include "board/board_animations.h"
#include "board/varn_api.h"
#include "core/drag_answer.h"
#include "core/quantify_vector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

using platform::Vector3;
using VarnFramework::Utils::AnimationSequencer::AnimationSequence;
using VarnFramework::Utils::AnimationSequencer::IAnimation;

namespace {

constexpr float CLOSED_DIRECTION_PUSH = 0.2f;
// A warp's segment runs from its tile to the edge the path leaves through.
constexpr float WARP_SEGMENT_LENGTH = 0.5f;

// Whether the tip can go toward a cell the finger is on: a step or an undo, not a closed side.
bool Opens(DragAnswer::Kind kind) {
    return kind != DragAnswer::Kind::Nothing && kind != DragAnswer::Kind::Push;
}

std::unique_ptr<AnimationSequence> On(platform::Component* target,
                                      std::unique_ptr<IAnimation> step) {
    auto sequence = std::make_unique<AnimationSequence>(target, false);
    sequence->Add(std::move(step));
    return sequence;
}

}  // namespace

void MovementAnimationController::Initialize(LevelView& levelView, GameplayModel& gameplayModel,
                                             bool hintsEnabled) {
    auto* controller = levelView.scenes().FindObjectOfType<MovementAnimationController>();
    if (!controller)
        throw std::logic_error("[Board] The scene has no MovementAnimationController");
    controller->Setup(levelView, gameplayModel, hintsEnabled);
}

void MovementAnimationController::Setup(LevelView& view, GameplayModel& model, bool hints) {
    using Self = MovementAnimationController;
    levelView = &view;
    gameplayModel = &model;
    connections.push_back(gameplayModel->GameplayWon.Connect<&Self::OnGameplayWon>(this));
    levelModel = &model.levelModel();
    colorConfig = view.colorConfig;
    sequencer = view.sequencer;
    hintsModel = std::make_unique<HintsModel>(model);
    for (const auto& [id, tip] : view.tips) {
        connections.push_back(tip->SwipeStart.Connect<&Self::OnSwipeStarted>(this));
        connections.push_back(tip->Swipe.Connect<&Self::OnSwipe>(this));
        connections.push_back(tip->SwipeEnded.Connect<&Self::OnSwipeEnded>(this));
        tip->TileViewChanged(
            *view.GetTile(levelModel->GetTile(levelModel->GetTip(id)->position)->id));
    }
    for (const auto& [id, tile] : view.tiles) {
        connections.push_back(tile->Clicked.Connect<&Self::OnTileClicked>(this));
        connections.push_back(tile->RaycastHit.Connect<&Self::OnTileRaycastHit>(this));
    }
    referenceDistance = 1;
    if (const auto pair = levelModel->FindTwoNearbyTilesID()) {
        const Vector3 a = view.GetTile(pair->first())->transform().position();
        const Vector3 b = view.GetTile(pair->second())->transform().position();
        referenceDistance = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    }
    movementBlocked = false;
    connections.push_back(sequencer->OnAllSequencesComplete.Connect<&Self::DisableAnimating>(this));
    connections.push_back(VarnApi::HintsActivated.Connect<&Self::OnTurnOnHints>(this));
    connections.push_back(VarnApi::HintsDeactivated.Connect<&Self::OnTurnOffHints>(this));
    hintsEnabled = hints;
    HandleHints();
}

void MovementAnimationController::OnDestroy() {
    connections.clear();
}

std::optional<HintData> MovementAnimationController::ShownHint() const {
    if (!hintsEnabled || !hintsModel)
        return std::nullopt;
    return hintsModel->GetNextHint();
}

// ---- Dragging ----

void MovementAnimationController::OnSwipeStarted(int tipID) {
    // The finger takes back a tip still catching up with where it was lifted.
    if (currentTipView && currentTipView->id == tipID && released) {
        released = false;
        return;
    }
    if (currentTipView || movementBlocked)
        return;
    currentTipView = levelView->GetTip(tipID);
    currentTipView->MovementStarted();
    // A teleport, a warp or a chain may have ended the last drag halfway along its trail.
    trail.clear();
    released = false;
}

void MovementAnimationController::OnSwipe(int tipID, platform::Vector2 point) {
    if (movementBlocked && currentTipView)
        EndDrag();
    if (!currentTipView || currentTipView->id != tipID || released)
        return;
    AddToTrail(point);
    Aim();
}

MovementAnimationController::Point2D MovementAnimationController::CellUnder(
    platform::Vector2 point) const {
    const TileView& tile = *currentTipView->currentTileView;
    const platform::Vector2 along = point - tile.rootTransform->position().xy();
    return levelModel->GetTile(tile.id)->position +
           Point2D(static_cast<int>(std::lround(along.x / referenceDistance)),
                   static_cast<int>(std::lround(along.y / referenceDistance)));
}

// A finger back on a cell of its trail drops the loop it made since: the tip need not lay and
// take back steps the finger has already taken back.
void MovementAnimationController::AddToTrail(platform::Vector2 point) {
    const Point2D cell = CellUnder(point);
    const auto again = std::ranges::find(trail, cell, &TrailPoint::cell);
    if (again == trail.end()) {
        trail.push_back({cell, point});
        return;
    }
    trail.erase(again + 1, trail.end());
    trail.back().point = point;
}

MovementAnimationController::Bearing MovementAnimationController::BearingOf(
    platform::Vector2 point) const {
    const platform::Vector2 centre =
        currentTipView->currentTileView->rootTransform->position().xy();
    const Point2D direction = VarnFramework::Utils::Math::QuantifyVector(
        {centre.x, centre.y}, {point.x, point.y},
        VarnFramework::Utils::Math::DirectionFamily::Tetra);
    const platform::Vector2 axis{static_cast<float>(direction.x), static_cast<float>(direction.y)};
    const platform::Vector2 along = point - centre;
    return {direction, std::min(along.x * axis.x + along.y * axis.y, referenceDistance),
            AnswerDrag(*gameplayModel, currentTipView->id, direction)};
}

// The finger's first cell past the tip's tile that the tip may go on toward; the finger's last
// point once the tip has caught up (or nothing else is open to it).
MovementAnimationController::TrailPoint MovementAnimationController::NextOnTrail() {
    const Point2D here = levelModel->GetTile(currentTipView->currentTileView->id)->position;
    if (trail.empty())
        return {here, currentTipView->currentTileView->rootTransform->position().xy()};
    while (trail.size() > 1) {
        if (trail.front().cell != here && Opens(BearingOf(trail.front().point).answer.kind))
            break;
        trail.erase(trail.begin());
    }
    return trail.front();
}

void MovementAnimationController::Aim() {
    const auto [direction, reach, answer] = BearingOf(NextOnTrail().point);
    const platform::Vector2 axis{static_cast<float>(direction.x), static_cast<float>(direction.y)};
    const Vector3 offset(axis * reach);
    const Vector3 home = currentTipView->currentTileView->transform().position();
    // No tile lies past a warp's edge for the tip to come over: crossing the edge, half a step
    // out, makes the step (or takes back the warp step the tip came in by).
    const bool overTheEdge = reach >= 0.5f * referenceDistance;
    switch (answer.kind) {
        case DragAnswer::Kind::WarpUndo:
            FinishConnectionView();
            currentTipView->Move(home + offset, AnimationConstants::TIP_MOVEMENT_DURATION, 0);
            if (overTheEdge)
                ApplyAndAnimate(currentTipView->id, direction);
            break;
        case DragAnswer::Kind::Step:
        case DragAnswer::Kind::Undo:
            currentTipView->Move(home + offset, AnimationConstants::TIP_MOVEMENT_DURATION, 0);
            HandleConnection(answer, direction);
            if (answer.throughWarp && overTheEdge)
                ApplyAndAnimate(currentTipView->id, direction);
            break;
        default:
            currentTipView->Move(home + offset * CLOSED_DIRECTION_PUSH,
                                 AnimationConstants::TIP_MOVEMENT_DURATION, 0);
            FinishConnectionView();
    }
}

bool MovementAnimationController::FingerIsAhead() {
    const TrailPoint next = NextOnTrail();
    return next.cell != levelModel->GetTile(currentTipView->currentTileView->id)->position &&
           Opens(BearingOf(next.point).answer.kind);
}

// A fast finger can be lifted before the tip has caught up with it: the tip goes on, one legal
// step at a time, to the tile the finger left it on, and only then lets go.
void MovementAnimationController::OnSwipeEnded(int tipID, platform::Vector2 point) {
    if (!currentTipView || currentTipView->id != tipID || released)
        return;
    AddToTrail(point);
    if (movementBlocked || !FingerIsAhead()) {
        EndDrag();
        return;
    }
    released = true;
    Aim();
}

// One event may carry the finger more than a tile ahead of the tip, which steps only as its
// centre comes over the next tile: after each step the tip aims again along the finger's trail,
// so it catches up, through every turn the finger took, even when the finger stops.
void MovementAnimationController::FollowFinger() {
    if (!currentTipView)
        return;
    if (movementBlocked || (released && !FingerIsAhead())) {
        EndDrag();
        return;
    }
    Aim();
}

void MovementAnimationController::LateUpdate() {
    if (!currentTipView)
        return;
    // A tip that came to rest short of the lifted finger without making a step lets go.
    if (released && !currentTipView->IsGliding()) {
        EndDrag();
        return;
    }
    // The tip glides on between drag events (and on its own after a step): its segment keeps up.
    if (currentConnectionView)
        currentConnectionView->SetLength(SegmentReach(*currentConnectionView));
}

// How far the tip has come along a segment from the segment's tile, in tile steps; never
// negative, so that a tip still behind the tile it has just entered draws no segment ahead.
float MovementAnimationController::SegmentReach(const ConnectionView& segment) const {
    const platform::Vector2 along =
        currentTipView->transform().position().xy() - segment.parent->transform().position().xy();
    const float reach = along.x * static_cast<float>(segment.direction.x) +
                        along.y * static_cast<float>(segment.direction.y);
    return std::max(0.0f, reach) / referenceDistance;
}

void MovementAnimationController::EndDrag() {
    currentTipView->Move(currentTipView->currentTileView->transform().position(),
                         AnimationConstants::TIP_MOVEMENT_DURATION, 0);
    currentTipView->MovementEnded();
    FinishConnectionView();
    currentTipView = nullptr;
    released = false;
}

// ---- Tile entered by the dragged tip ----

void MovementAnimationController::OnTileRaycastHit(int tileID) {
    if (!currentTipView)
        return;
    const Point2D step = levelModel->GetTile(tileID)->position -
                         levelModel->GetTile(currentTipView->currentTileView->id)->position;
    ApplyAndAnimate(currentTipView->id, step);
}

void MovementAnimationController::ApplyAndAnimate(int tipID, Point2D step) {
    const AppliedDrag applied = ApplyDrag(*gameplayModel, tipID, step);
    const std::vector<GameplayEventData>& records = applied.records;
    if (records.empty()) {
        // Nothing was made of it (not a neighbour, or a tile the tip may not enter).
    } else if (applied.answer.kind == DragAnswer::Kind::Step) {
        AnimateStep(records.front());
    } else if (records.size() > 1) {
        ChainUndo(records);
    } else if (records.front().IsWarp()) {
        UndoWarp(records.front());
    } else {
        SingleUndo(records.front());
    }
    HandleHints();
    // A teleport, a warp or a chain has ended the drag; after a plain step or undo it goes on.
    if (!records.empty())
        FollowFinger();
}

void MovementAnimationController::AnimateStep(const GameplayEventData& record) {
    if (record.IsTeleport()) {
        RunTeleportSequence(record);
        return;
    }
    if (record.IsWarp()) {
        RunWarp(record);
        return;
    }
    TileView& destination = ViewOf(record.destination);
    const platform::Color color = ColorOf(record.tip->value);
    if (auto* multilayer = dynamic_cast<MultilayerTileView*>(&destination))
        multilayer->Fill(color, record.layer2, true);
    else
        destination.Fill(color, true);
    currentTipView->TileViewChanged(destination);
}

void MovementAnimationController::SingleUndo(const GameplayEventData& record) {
    TileView& source = ViewOf(record.source);
    if (auto* multilayer = dynamic_cast<MultilayerTileView*>(&source))
        multilayer->UnFill(record.layer2);
    else
        source.UnFill();
    currentTipView->TileViewChanged(ViewOf(record.destination));
}

// Enter the entry tile, vanish and reappear on the twin while the entry fills, then fill the
// twin. The drag ends here: the finger must lift and drag again to go on.
void MovementAnimationController::RunTeleportSequence(const GameplayEventData& record) {
    TileView& entry = ViewOf(record.destination);
    TileView& exit = ViewOf(record.secondaryDestination);
    const platform::Color color = ColorOf(record.destination->value);
    auto sequence = std::make_unique<AnimationSequence>(false);
    auto enter = std::make_unique<AnimationSequence>(true);
    enter->Add(On(currentTipView,
                  std::make_unique<MoveAnimation>(entry.transform().position(),
                                                  AnimationConstants::TIP_MOVEMENT_DURATION,
                                                  AnimationConstants::TIP_MOVEMENT_DURATION)));
    auto jump = std::make_unique<AnimationSequence>(true);
    jump->Add(On(currentTipView,
                 std::make_unique<TeleportAnimation>(
                     exit.transform().position(), AnimationConstants::TIP_TELEPORT_DURATION, 0)));
    jump->Add(On(&entry, std::make_unique<FillAnimation>(color)));
    auto arrive = std::make_unique<AnimationSequence>(true);
    arrive->Add(On(&exit, std::make_unique<FillAnimation>(color)));
    sequence->Add(std::move(enter)).Add(std::move(jump)).Add(std::move(arrive));
    sequencer->RunSequence(std::move(sequence));
    FinishConnectionView();
    currentTipView->TileViewChanged(exit);
    currentTipView->StopProbing();
    currentTipView = nullptr;
}

// Through a warp the path leaves by one edge and comes in by the other: the tip vanishes and
// reappears on the paired tile, and, as with a teleport, the drag ends there.
void MovementAnimationController::RunWarp(const GameplayEventData& record) {
    TileView& destination = ViewOf(record.destination);
    destination.Fill(ColorOf(record.tip->value), true);
    currentTipView->Teleport(destination.transform().position(),
                             AnimationConstants::TIP_TELEPORT_DURATION, 0);
    FinishConnectionView();
    currentTipView->TileViewChanged(destination);
    currentTipView->StopProbing();
    currentTipView = nullptr;
}

void MovementAnimationController::UndoWarp(const GameplayEventData& record) {
    ViewOf(record.source).UnFill();
    TileView& back = ViewOf(record.destination);
    if (ConnectionView* segment = back.GetConnection(record.direction.Opposite()))
        segment->DisableAnimation();
    currentTipView->Teleport(back.transform().position(), AnimationConstants::TIP_TELEPORT_DURATION,
                             0);
    currentTipView->TileViewChanged(back);
    currentTipView->StopProbing();
    currentTipView = nullptr;
}

// ---- Chain undo ----

void MovementAnimationController::ChainUndo(const std::vector<GameplayEventData>& records) {
    FinishConnectionView();
    TipView* tip = currentTipView;
    auto chain = std::make_unique<AnimationSequence>(false);
    const auto fadeSegment = [](AnimationSequence& group, TileView& from, Point2D direction) {
        if (ConnectionView* segment = from.GetConnection(direction))
            group.Add(On(segment, std::make_unique<DisableAnimation>()));
    };
    for (const GameplayEventData& record : records) {
        TileView& source = ViewOf(record.source);
        TileView& destination = ViewOf(record.destination);
        if (!record.IsTeleport()) {
            auto group = std::make_unique<AnimationSequence>(true);
            fadeSegment(*group, destination, record.direction.Opposite());
            group->Add(On(tip, std::make_unique<MoveAnimation>(
                                   destination.transform().position(),
                                   AnimationConstants::CHAIN_SINGLE_DURATION, 0)));
            group->Add(On(&source, std::make_unique<UnfillAnimation>(record.layer2)));
            chain->Add(std::move(group));
            continue;
        }
        // Back from the twin to the entry tile, then on to the tile before the entry.
        constexpr float TELEPORT_BACK = 0.05f;
        TileView& before = ViewOf(record.secondaryDestination);
        auto back = std::make_unique<AnimationSequence>(true);
        back->Add(On(tip, std::make_unique<TeleportAnimation>(destination.transform().position(),
                                                              TELEPORT_BACK, TELEPORT_BACK)));
        back->Add(On(&source, std::make_unique<UnfillAnimation>(false)));
        auto out = std::make_unique<AnimationSequence>(true);
        fadeSegment(*out, before, record.direction.Opposite());
        out->Add(
            On(tip, std::make_unique<MoveAnimation>(before.transform().position(),
                                                    AnimationConstants::TIP_MOVEMENT_DURATION, 0)));
        out->Add(On(&destination, std::make_unique<UnfillAnimation>(false)));
        auto group = std::make_unique<AnimationSequence>(false);
        group->Add(std::move(back)).Add(std::move(out));
        chain->Add(std::move(group));
    }
    chain->Add(On(tip, std::make_unique<MoveEndedAnimation>()));
    // The chain sound first, so that the tiles it empties (the first one in this very call) keep
    // quiet under it.
    AudioController::PlayChainUndoSound();
    sequencer->RunSequence(std::move(chain));
    const GameplayEventData& last = records.back();
    tip->TileViewChanged(ViewOf(last.IsTeleport() ? last.secondaryDestination : last.destination));
    tip->StopProbing();
    currentTipView = nullptr;
}

void MovementAnimationController::OnTileClicked(int tileID) {
    // A touch while another finger drags a tip would take that tip from under the finger.
    if (movementBlocked || animating || currentTipView || !gameplayModel->CanChainUndo(tileID))
        return;
    const auto records = gameplayModel->HandleChainUndo(tileID);
    if (records.empty())
        return;
    currentTipView = levelView->GetTip(records.front().tip->id);
    animating = true;
    ChainUndo(records);
    HandleHints();
}

// ---- The segment behind the dragged tip ----

void MovementAnimationController::HandleConnection(const DragAnswer& answer, Point2D direction) {
    if (!currentTipView)
        throw std::logic_error("This should have never happened");
    TileView* anchor = currentTipView->currentTileView;
    Point2D segmentDirection = direction;
    if (answer.kind == DragAnswer::Kind::Undo) {
        // The segment of the step the undo would take back.
        anchor = &ViewOf(answer.back);
        segmentDirection = direction.Opposite();
    }
    ConnectionView* segment = anchor->GetConnection(segmentDirection);
    if (segment != currentConnectionView) {
        FinishConnectionView();
        currentConnectionView = segment;
    }
    if (!currentConnectionView) {
        ConnectionView& fresh = ConnectionFactory::GetConnectionView(scenes());
        fresh.Enable(ColorOf(levelModel->GetTip(currentTipView->id)->value), segmentDirection,
                     *anchor, colorConfig->tileForegroundColor);
        anchor->AddConnection(&fresh);
        currentConnectionView = &fresh;
    }
    currentConnectionView->SetLength(SegmentReach(*currentConnectionView));
}

void MovementAnimationController::FinishConnectionView() {
    ConnectionView* segment = std::exchange(currentConnectionView, nullptr);
    if (!segment || !segment->IsEnabled())
        return;
    for (const auto& [tipID, moves] : gameplayModel->moves()) {
        for (const GameplayEventData& move : moves) {
            if (move.source->id != segment->parent->id || move.direction != segment->direction)
                continue;
            const float full =
                move.IsWarp() ? WARP_SEGMENT_LENGTH
                              : platform::Distance(ViewOf(move.destination).transform().position(),
                                                   segment->parent->transform().position()) /
                                    referenceDistance;
            segment->SetLength(full);
            return;
        }
    }
    segment->Disable();
}

// ---- Hints and victory ----

void MovementAnimationController::HandleHints() {
    if (!hintsEnabled)
        return;
    std::optional<HintData> hint = hintsModel->GetNextHint();
    if (hint == previousHint)
        return;
    previousHint = hint;
    levelView->DisableHints();
    levelView->AnimateHints(hint);
}

void MovementAnimationController::OnTurnOnHints() {
    hintsEnabled = true;
    levelView->AnimateHints(hintsModel->GetNextHint());
}

void MovementAnimationController::OnTurnOffHints() {
    hintsEnabled = false;
    levelView->DisableHints();
}

// Raised inside the winning move, before its fill: that still runs, but nothing after it.
void MovementAnimationController::OnGameplayWon() {
    movementBlocked = true;
    if (hintsEnabled)
        OnTurnOffHints();
}
