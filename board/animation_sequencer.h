// The board's scheduler of effects: runs sequences of animation steps as frame-stepped routines on
// its own scene object, counts the top-level sequences running and tells listeners when one
// finishes and when none is left running. The board controller learns that the victory wave is
// over from OnAllSequencesComplete; the movement controller accepts touches again on it.
//
// One per board scene. Destroying it stops every running sequence without raising anything.
#pragma once

#include <memory>

#include "board/animation_sequence.h"
#include "core/callback.h"
#include "platform/scene/component.h"

namespace VarnFramework::Utils::AnimationSequencer {

class AnimationSequencer : public platform::Component {
  public:
    // After each top-level sequence finishes.
    Callback<> OnComplete;
    // When a top-level sequence finishes and none is left running.
    Callback<> OnAllSequencesComplete;

    // Starts `sequence`; its first steps run within this call. A null sequence is ignored.
    void RunSequence(std::unique_ptr<AnimationSequence> sequence);
    int sequenceCount() const { return sequenceCount_; }

    // The sequencer of the scene, or null.
    static AnimationSequencer* Find(const platform::SceneManager& scenes);

  private:
    platform::Routine RunTopLevel(std::unique_ptr<AnimationSequence> sequence);
    platform::Routine Run(AnimationSequence& sequence);
    platform::Routine RunParallel(AnimationSequence& sequence);
    platform::Routine RunSequential(AnimationSequence& sequence);
    // Executes a plain member when the sequence's target is alive; 0 otherwise.
    static float ExecuteStep(AnimationSequence& sequence, IAnimation& step);

    int sequenceCount_ = 0;
};

}  // namespace VarnFramework::Utils::AnimationSequencer
