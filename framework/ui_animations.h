// Small looping and appearing animations of interface elements, run by the tweening facility
// while their component is enabled, and stopped when it is disabled.
//  - BlinkingAnimation: fades and shrinks to its minimum, then pulses between minimum and maximum
//    alpha and scale forever; each phase lasts 1 / speed seconds.
//  - RotationAnimation: spins its object by `speed` degrees a second.
//  - ShowWhenEnabled: each time it is enabled, grows from nothing and fades in after `delay`.
// Each animates the graphic on its own object (alpha) and the object's transform (scale).
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace VarnFramework::UI {

class BlinkingAnimation : public platform::Component {
  public:
    float minAlpha = 0;
    float maxAlpha = 1;
    float minScale = 0;
    float maxScale = 1;
    float speed = 1;

    float PhaseDuration() const { return 1 / speed; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartLoop();

    platform::Tween fade;
    platform::Tween scaling;
    platform::Sequence loop;
};

class RotationAnimation : public platform::Component {
  public:
    float speed = 0;  // degrees per second

  protected:
    void Update() override;
};

class ShowWhenEnabled : public platform::Component {
  public:
    float delay = 0;
    float duration = 0.3f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VarnFramework::UI
