/*
 * Runs trees of animation steps as coroutines. A top-level sequence is counted when it starts, and
 * uncounted before listeners hear that it ended. Run picks parallel or sequential handling, and a
 * member that is itself a sequence goes through Run again. Members are popped as they are reached,
 * so running a sequence uses it up.
 */
#include "board/animation_sequencer.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace VarnFramework::Utils::AnimationSequencer {

void AnimationSequencer::RunSequence(std::unique_ptr<AnimationSequence> sequence) {
    if (!sequence)
        return;
    ++sequenceCount_;
    StartRoutine(RunTopLevel(std::move(sequence)));
}

AnimationSequencer* AnimationSequencer::Find(const platform::SceneManager& scenes) {
    return scenes.FindObjectOfType<AnimationSequencer>();
}

platform::Routine AnimationSequencer::RunTopLevel(std::unique_ptr<AnimationSequence> sequence) {
    co_await Run(*sequence);
    // Dropped before the callbacks, so a listener of OnComplete that starts a longer sequence
    // raises the count again and holds OnAllSequencesComplete back.
    --sequenceCount_;
    OnComplete.Raise();
    if (sequenceCount_ == 0)
        OnAllSequencesComplete.Raise();
}

platform::Routine AnimationSequencer::Run(AnimationSequence& sequence) {
    if (sequence.parallel)
        co_await RunParallel(sequence);
    else
        co_await RunSequential(sequence);
    // Set last, because RunParallel polls this flag to learn that a child it started is over.
    sequence.completed = true;
}

float AnimationSequencer::ExecuteStep(AnimationSequence& sequence, IAnimation& step) {
    platform::Component* target = sequence.target.Get();
    return target ? step.Execute(target) : 0;
}

// Every member starts in this frame; nested sequences are polled once a frame, so a parallel
// sequence holding any finishes one frame after its last child at the earliest.
platform::Routine AnimationSequencer::RunParallel(AnimationSequence& sequence) {
    std::vector<std::unique_ptr<AnimationSequence>> children;
    float wait = 0;
    while (!sequence.members.empty()) {
        std::unique_ptr<IAnimation> member = std::move(sequence.members.front());
        sequence.members.pop_front();
        if (auto* child = dynamic_cast<AnimationSequence*>(member.get())) {
            // Ownership moves to `children`: the child's routine holds only a reference, so the
            // sequence must stay alive until it has completed.
            member.release();
            children.emplace_back(child);
            StartRoutine(Run(*child));
        } else {
            wait = std::max(wait, ExecuteStep(sequence, *member));
        }
    }
    // The longest plain step is waited out before the children are first polled.
    if (wait > 0)
        co_await platform::WaitSeconds(wait);
    while (!children.empty()) {
        std::erase_if(children, [](const auto& child) { return child->completed; });
        co_await platform::NextFrame();
    }
}

platform::Routine AnimationSequencer::RunSequential(AnimationSequence& sequence) {
    while (!sequence.members.empty()) {
        std::unique_ptr<IAnimation> member = std::move(sequence.members.front());
        sequence.members.pop_front();
        if (auto* child = dynamic_cast<AnimationSequence*>(member.get())) {
            co_await Run(*child);
        } else if (float wait = ExecuteStep(sequence, *member); wait > 0) {
            co_await platform::WaitSeconds(wait);
        }
    }
}

}  // namespace VarnFramework::Utils::AnimationSequencer
