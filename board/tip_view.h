// The draggable head of a path. TipSwipeController turns the engine's drag events on the tip into
// world points; TipView forwards them with its id, follows the movement controller's commands
// (move, teleport, victory burst), pulses while idle, and while moving probes every frame which
// tile lies under its centre, reporting a new one through that tile's OnRaycastHit.
//
// Made by the TipViewFactory for each board; destroyed with the level view.
#pragma once

#include <array>

#include "core/callback.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"

class TileView;

class TipSwipeController : public platform::Component,
                           public platform::IBeginDragHandler,
                           public platform::IDragHandler,
                           public platform::IEndDragHandler {
  public:
    Callback<> OnSwipeStart;
    Callback<platform::Vector2> OnSwipe;
    Callback<platform::Vector2> OnSwipeEnded;

    void OnBeginDrag(const platform::PointerEventData&) override { OnSwipeStart.Raise(); }
    void OnDrag(const platform::PointerEventData& data) override {
        OnSwipe.Raise(data.worldPosition.xy());
    }
    void OnEndDrag(const platform::PointerEventData& data) override {
        OnSwipeEnded.Raise(data.worldPosition.xy());
    }
};

class TipView : public platform::Component {
  public:
    platform::SpriteRenderer* spriteRenderer = nullptr;
    TipSwipeController* swipeController = nullptr;
    Callback<int> SwipeStart;
    Callback<int, platform::Vector2> Swipe;
    Callback<int, platform::Vector2> SwipeEnded;
    int id = -1;
    platform::Transform* spriteTransform = nullptr;
    bool isMoving = false;
    TileView* currentTileView = nullptr;
    platform::Transform* rootTransform = nullptr;

    // Also starts forwarding the swipe controller's events; once.
    void Initialize(int id, platform::Color color);
    void MovementStarted();
    void MovementEnded();
    // Stops the tile probe while the tip stays in its moving state: a tip let go mid-animation
    // (after a teleport, during a chain undo) must not report tiles for the next dragged tip.
    void StopProbing() { probing = false; }
    // Each returns `reportedDuration`.
    float Move(platform::Vector3 target, float duration, float reportedDuration);
    float Teleport(platform::Vector3 target, float duration, float reportedDuration);
    void TileViewChanged(TileView& tileView) { currentTileView = &tileView; }
    // Still on its way to the target of the last Move.
    bool IsGliding() const { return gliding; }
    float AnimateWin();
    void EndCTAAnimation();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void StartCTAAnimation();
    void ForwardSwipeStart() { SwipeStart.Raise(id); }
    void ForwardSwipe(platform::Vector2 point) { Swipe.Raise(id, point); }
    void ForwardSwipeEnded(platform::Vector2 point) { SwipeEnded.Raise(id, point); }
    void Glide();
    void ProbeTiles();

    // The move toward the finger, advanced in this component's Update: a drag event retargets it
    // every frame, and it moves in the very frame it was retargeted.
    platform::Vector3 glideFrom, glideTo;
    float glideDuration = 0, glideElapsed = 0;
    bool gliding = false;
    bool probing = false;
    std::array<ScopedConnection, 3> swipeConnections_;  // start, drag, end
};
