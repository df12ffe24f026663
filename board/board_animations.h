// The board's animation steps: each starts one view operation when the sequencer reaches it and
// reports how long the sequence waits before its next step. Built fresh for every effect.
#pragma once

#include "board/animation.h"
#include "core/point2d.h"
#include "platform/scene/math.h"

class TipView;
class TileView;
class ConnectionView;

using TipAnimation = VarnFramework::Utils::AnimationSequencer::BaseAnimation<TipView>;
using TileAnimation = VarnFramework::Utils::AnimationSequencer::BaseAnimation<TileView>;
using ConnectionAnimation = VarnFramework::Utils::AnimationSequencer::BaseAnimation<ConnectionView>;

// Each step overrides the typed Execute and brings in the untyped one the sequencer calls.

// A tip step toward a world position: the tip's animation and the sequencer's wait are chosen
// apart at each use.
class TipTargetAnimation : public TipAnimation {
  public:
    TipTargetAnimation(platform::Vector3 position, float duration, float reportedDuration)
        : position(position), duration(duration), reportedDuration(reportedDuration) {}

  protected:
    platform::Vector3 position;
    float duration, reportedDuration;
};

class MoveAnimation : public TipTargetAnimation {
  public:
    using TipAnimation::Execute;
    using TipTargetAnimation::TipTargetAnimation;

  protected:
    float Execute(TipView* target) override;
};

class TeleportAnimation : public TipTargetAnimation {
  public:
    using TipAnimation::Execute;
    using TipTargetAnimation::TipTargetAnimation;

  protected:
    float Execute(TipView* target) override;
};

class MoveEndedAnimation : public TipAnimation {
  public:
    using TipAnimation::Execute;

  protected:
    float Execute(TipView* target) override;
};

class TipWinAnimation : public TipAnimation {
  public:
    using TipAnimation::Execute;

  protected:
    float Execute(TipView* target) override;
};

class FillAnimation : public TileAnimation {
  public:
    explicit FillAnimation(platform::Color color) : color(color) {}
    using TileAnimation::Execute;

  protected:
    float Execute(TileView* target) override;

  private:
    platform::Color color;
};

class UnfillAnimation : public TileAnimation {
  public:
    explicit UnfillAnimation(bool layer2) : layer2(layer2) {}
    using TileAnimation::Execute;

  protected:
    float Execute(TileView* target) override;

  private:
    bool layer2;
};

class TileWinAnimation : public TileAnimation {
  public:
    TileWinAnimation(VarnFramework::Utils::Math::Point2D direction, bool layer2)
        : direction(direction), layer2(layer2) {}
    using TileAnimation::Execute;

  protected:
    float Execute(TileView* target) override;

  private:
    VarnFramework::Utils::Math::Point2D direction;
    bool layer2;
};

class DisableAnimation : public ConnectionAnimation {
  public:
    using ConnectionAnimation::Execute;

  protected:
    float Execute(ConnectionView* target) override;
};
