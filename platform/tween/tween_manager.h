// The tweening facility of one engine: creates tweens of transforms and of any value reached
// through a getter and a setter, plays them once per frame from Engine::Step, and kills them.
//
// Timing: a tween created in frame k is first advanced in frame k + 1 by that frame's delta, so
// a 0.2 s tween created in frame k ends in frame k + 12 at 60 fps, the frame a 0.2 s wait
// started in frame k resumes. Start values are read when the tween first advances past its
// delay. Tweens advance in the order they were created.
//
// Lifetime: a tween lives until it completes or is killed; a tween whose target object is
// destroyed is killed silently, without callbacks. Storage for the reserved number of tweens and
// sequences is made up front; going past it grows the storage with a warning line.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/math.h"
#include "platform/time/game_time.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform {

class Transform;

class TweenManager {
  public:
    static constexpr int DEFAULT_TWEEN_CAPACITY = 200;
    static constexpr int DEFAULT_SEQUENCE_CAPACITY = 50;

    explicit TweenManager(const GameTime& time);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Reserves storage for this many tweens and sequences playing at once.
    void SetCapacity(int tweens, int sequences);

    // Any value through a getter and a setter: V is float, Vector2 (a rectangle's size), Vector3
    // or Color.
    template <class V>
    Tween To(TweenTarget target, std::function<V()> getter, std::function<void(V)> setter, V end,
             float duration);
    // Only the alpha of a colour, keeping its red, green and blue as they are at each step.
    Tween Fade(TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter,
               float alpha, float duration);

    Tween Move(Transform& transform, Vector3 end, float duration);
    Tween MoveX(Transform& transform, float end, float duration);
    Tween MoveY(Transform& transform, float end, float duration);
    Tween LocalMove(Transform& transform, Vector3 end, float duration);
    Tween LocalMoveX(Transform& transform, float end, float duration);
    Tween LocalMoveY(Transform& transform, float end, float duration);
    Tween Scale(Transform& transform, Vector3 end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    Tween ScaleX(Transform& transform, float end, float duration);
    Tween ScaleY(Transform& transform, float end, float duration);
    // The shortest turn to `degrees` (world or local rotation about the view axis).
    Tween Rotate(Transform& transform, float degrees, float duration);
    Tween LocalRotate(Transform& transform, float degrees, float duration);

    Sequence CreateSequence();

    // Kills every playing tween and sequence whose target key is `target` (not tweens inside a
    // sequence); gives how many.
    int KillTarget(const void* target, bool complete = false);
    int KillTarget(const Transform& transform, bool complete = false) {
        return KillTarget(static_cast<const void*>(&transform), complete);
    }

    int playingCount() const { return liveTweens_ + liveSequences_; }

    // Advances every playing tween by the frame's delta (called by the engine's frame).
    void Update();

    // The interface the handles use.
    struct Animator;
    struct Item;
    struct Slot;
    Slot* Find(const Tween& tween);
    void Kill(const Tween& tween, bool complete);
    void Complete(const Tween& tween);
    void Add(const Sequence& sequence, const Tween& tween, double at, bool atEnd, bool join);
    void AddCallback(const Sequence& sequence, std::function<void()> callback, double at,
                     bool atEnd);
    void AddInterval(const Sequence& sequence, double seconds);

  private:
    struct Active {
        std::uint32_t index;
        std::uint32_t generation;
    };

    Tween Create(TweenTarget target, std::unique_ptr<Animator> animator, float duration);
    // One axis of a vector property; the other axes keep the values they have at each step.
    Tween Axis(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
               float Vector3::*axis, float end, float duration);
    std::uint32_t Allocate(bool sequence);
    void Free(std::uint32_t index);
    bool IsLive(std::uint32_t index, std::uint32_t generation) const;
    void GoTo(std::uint32_t index, double position);
    void MoveSequence(std::uint32_t index, double from, double to, bool callbacks,
                      bool includeStart);
    void Finish(std::uint32_t index);
    void CompleteSlot(std::uint32_t index);
    void KillSlot(std::uint32_t index, bool complete);

    const GameTime& time_;
    std::deque<Slot> slots_;  // a deque keeps slots in place while callbacks add tweens
    std::vector<std::uint32_t> free_;
    std::vector<Active> active_;
    int tweenCapacity_ = 0;
    int sequenceCapacity_ = 0;
    int liveTweens_ = 0;
    int liveSequences_ = 0;
};

}  // namespace platform
