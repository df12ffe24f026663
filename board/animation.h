// One step of a board effect, as the animation sequencer runs it: given the view it acts on, a
// step starts its animation and tells the sequencer how long to wait before the next step (its
// reported duration, often shorter than the animation it starts, 0 when the next step may begin in
// the same frame).
//
// Steps are small heap objects built fresh for every effect and owned by the sequence that holds
// them; they keep no reference to their target.
#pragma once

#include "platform/scene/component.h"

namespace VarnFramework::Utils::AnimationSequencer {

class IAnimation {
  public:
    IAnimation() = default;
    IAnimation(const IAnimation&) = delete;
    IAnimation& operator=(const IAnimation&) = delete;
    virtual ~IAnimation() = default;

    // Starts the effect on `target` (alive, or null) and returns the reported duration in seconds.
    virtual float Execute(platform::Component* target) = 0;
};

// A step that acts on one view kind: a target of another kind arrives as null.
template <class T>
class BaseAnimation : public IAnimation {
  public:
    float Execute(platform::Component* target) final { return Execute(dynamic_cast<T*>(target)); }

  protected:
    virtual float Execute(T* target) = 0;
};

// Does nothing and makes the sequence wait `delay` seconds.
class DelayAnimation : public IAnimation {
  public:
    explicit DelayAnimation(float delay) : delay(delay) {}
    float Execute(platform::Component*) override { return delay; }

    const float delay;
};

}  // namespace VarnFramework::Utils::AnimationSequencer
