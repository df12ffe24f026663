// Handles to tweens and sequences of the TweenManager. A handle is a small value naming one
// tween; once the tween is killed or completed, every call on the handle does nothing and
// IsActive() is false, so holding a stale handle is safe.
//
// Set a tween up (ease, delay, loops, callbacks) right after creating it, and before adding it
// to a sequence: a tween inside a sequence is played by the sequence (its delay becomes an offset
// there) and is killed or completed only through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/ease.h"

namespace platform {

class TweenManager;

enum class LoopType {
    Restart,  // every loop plays from the start
    Yoyo,     // every second loop plays backwards
};

// What a tween animates: the key that KillTarget matches, and the lifetime that ends the tween
// silently when its object is destroyed. A default target matches nothing and never dies.
struct TweenTarget {
    const void* key = nullptr;
    std::weak_ptr<const void> alive;
    bool watched = false;

    TweenTarget() = default;
    // A scene object, component or transform (anything with `lifetime()`); a transform lives as
    // long as its object.
    template <class T>
    requires requires(const T& object) { object.lifetime().Watch(); }
    TweenTarget(T& object) : key(&object), alive(object.lifetime().Watch()), watched(true) {}

    bool IsGone() const { return watched && alive.expired(); }
};

class Tween {
  public:
    Tween() = default;

    // Not yet completed or killed.
    bool IsActive() const;
    // The length of one loop in seconds, without the delay; 0 for an inactive tween.
    float Duration() const;

    Tween& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    Tween& SetDelay(float seconds);
    // `loops` -1 plays for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advances in unscaled time, ignoring the time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(TweenTarget target);
    // Called once when the tween reaches its end (also through Complete), before it is killed.
    Tween& OnComplete(std::function<void()> callback);

    // Stops where it is; with `complete`, jumps to the end first (see Complete).
    void Kill(bool complete = false);
    // Jumps to the end values (the state after the last loop; sequence callbacks on the way
    // are made), calls OnComplete and kills it. Does nothing to a tween that loops for ever.
    void Complete();

  protected:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// A timeline of tweens and callbacks. Positions are seconds from the sequence's start.
class Sequence : public Tween {
  public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the time of the item added last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The setters of Tween, returning the sequence. A sequence is eased linearly unless set.
    Sequence& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool unscaledTime);
    Sequence& SetTarget(TweenTarget target);
    Sequence& OnComplete(std::function<void()> callback);

  private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace platform
