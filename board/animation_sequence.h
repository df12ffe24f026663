// A queue of animation steps and nested sequences that the sequencer runs either one after
// another or all at once. Plain steps always act on the target of the sequence that holds them, so
// a sequence without a target is a pure container of nested sequences.
//
// A sequence is run once and then discarded: running consumes the queue. It owns its members.
#pragma once

#include <deque>
#include <memory>

#include "board/animation.h"
#include "platform/scene/ref.h"

namespace VarnFramework::Utils::AnimationSequencer {

class AnimationSequence : public IAnimation {
  public:
    AnimationSequence(platform::Ref<platform::Component> target, bool parallel)
        : target(target), parallel(parallel) {}
    explicit AnimationSequence(bool parallel) : parallel(parallel) {}

    // Enqueues a step or a nested sequence; returns this sequence so that calls chain.
    AnimationSequence& Add(std::unique_ptr<IAnimation> animation) {
        members.push_back(std::move(animation));
        return *this;
    }
    template <class T, class... Args>
    AnimationSequence& Add(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // The target as a T, or null when it is none, is destroyed or is of another kind.
    template <class T>
    T* GetTarget() const {
        return dynamic_cast<T*>(target.Get());
    }

    // The sequencer runs nested sequences itself; executed as a step, a sequence does nothing.
    float Execute(platform::Component*) override { return 0; }

    const platform::Ref<platform::Component> target;
    const bool parallel;
    bool completed = false;

  private:
    friend class AnimationSequencer;
    std::deque<std::unique_ptr<IAnimation>> members;
};

}  // namespace VarnFramework::Utils::AnimationSequencer
