/*
 * Plays tweens and sequences out of a pool of reusable slots, which handles name by index and
 * generation. Once per frame Update adds the frame's time to each top-level slot and passes the
 * total to GoTo, which splits it into loop and local time. A plain tween then eases that time and
 * writes a value through its animator, while a sequence moves its play head with MoveSequence,
 * which calls GoTo again for the nested tweens. Callbacks may kill or create tweens at almost any
 * point, so the code checks index and generation again after running them. A sequence has to be
 * filled before it starts playing.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform {

// Reads the start value once and writes the eased blend toward the end value.
struct TweenManager::Animator {
    // A slot owns its animator through a pointer to this base, so the destructor must be virtual.
    virtual ~Animator() = default;
    // Called on the first step that plays, not at creation, so a delayed tween starts from the
    // value it finds after the delay.
    virtual void Capture() = 0;
    // `progress` is already eased and may leave [0, 1] with the Back and Elastic curves.
    virtual void Apply(float progress) = 0;
};

// One entry of a sequence's timeline: a nested tween or a callback.
struct TweenManager::Item {
    double start = 0;     // where it begins, its own delay included
    double duration = 0;  // all its loops
    // The index is enough without a generation: Kill and Complete refuse nested tweens, which are
    // freed along with their sequence.
    std::uint32_t tween = 0;
    bool isCallback = false;
    std::function<void()> callback;
};

// The state behind one handle. Plain tweens use the animator, sequences the items and the play
// head; the timing fields serve both.
struct TweenManager::Slot {
    // Raised by each Free, so handles and active_ entries from an earlier use of the slot no
    // longer match.
    std::uint32_t generation = 0;
    bool live = false;
    bool isSequence = false;
    // Set by Add. Update then leaves the slot alone, and its time comes from the owning sequence.
    bool nested = false;
    TweenTarget target;
    // One loop, without the delay. For a sequence it grows as items are added.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    float overshoot = DEFAULT_OVERSHOOT;
    bool unscaled = false;
    std::int64_t createdFrame = 0;
    double delayElapsed = 0;
    // Time played over all loops, counted from the end of the delay.
    double elapsed = 0;
    bool started = false;
    std::unique_ptr<Animator> animator;
    std::function<void()> onComplete;
    // Sequences: the timeline and the play head within the current loop.
    std::vector<Item> items;
    // Where the latest item was placed, before its own delay; Join starts its tween here.
    double lastAt = 0;
    // The number of loops played to their end, which is also the index of the loop the play head
    // is in.
    int playedLoop = 0;
    // An eased position, so it can pass either end of the timeline when the sequence's curve
    // overshoots.
    double playhead = 0;
    // Tells the next move to include callbacks that sit exactly on its starting point, such as one
    // at 0.
    bool atLoopStart = true;

    bool Forever() const { return loops < 0; }
    // Infinity keeps the end test in Update from ever holding for a tween that loops for ever.
    // Otherwise 0.5 s with 3 loops gives 1.5.
    double FullDuration() const {
        return Forever() ? std::numeric_limits<double>::infinity()
                         : static_cast<double>(duration) * loops;
    }
};

namespace {

// Links a pair of accessors to the blend: the getter is read in Capture, and the setter is called
// on every Apply.
template <class V>
class ValueAnimator : public TweenManager::Animator {
  public:
    ValueAnimator(std::function<V()> getter, std::function<void(V)> setter, V end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    void Capture() override { start_ = getter_(); }
    void Apply(float progress) override { setter_(Lerp(start_, end_, progress)); }

  protected:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V start_{};
    V end_;
};

// Turns the short way round: from 350° to 10° is +20°, not −340°.
class AngleAnimator : public ValueAnimator<float> {
  public:
    using ValueAnimator::ValueAnimator;
    // std::remainder gives a difference within ±180, so a start of 350 and a target of 10 make
    // end_ 370. The written angle can therefore run past 360 instead of jumping back.
    void Capture() override {
        start_ = getter_();
        const float delta = std::remainder(target_ - start_, 360.0f);
        end_ = start_ + delta;
    }
    // The wanted angle is kept apart from end_ because Capture overwrites end_. It has to be set
    // before the tween first plays.
    void SetTarget(float degrees) { target_ = degrees; }

  private:
    float target_ = 0;
};

// Splits a position into the loop it falls in and the time within that loop.
std::pair<int, double> SplitLoops(double position, double duration, int loops) {
    // Without a length there is nothing to divide by, so the position counts as the last loop, or
    // loop 0 when looping for ever.
    if (duration <= 0)
        return {std::max(loops, 1) - 1, 0};
    // The very end belongs to the last loop at full length: position 6 of 3 loops of 2 s is loop 2
    // at time 2, not the start of a loop 3.
    if (loops > 0 && position + GameTime::EPSILON >= duration * loops)
        return {loops - 1, duration};
    // A position within the tolerance of a loop boundary starts the next loop.
    const int loop = static_cast<int>(std::floor((position + GameTime::EPSILON) / duration));
    // A position just short of a boundary is counted in the next loop and would give a slightly
    // negative time, hence the clamp.
    return {loop, std::clamp(position - loop * duration, 0.0, duration)};
}

// Whether moving the play head from `from` to `to` passes `time`. Both ends shift by the same
// tolerance, so a time reached within it is passed exactly once.
bool Crossed(double from, double time, double to) {
    return from + GameTime::EPSILON < time && time <= to + GameTime::EPSILON;
}

// Loops count from 0, so with Yoyo loops 1, 3, 5 and so on run backwards.
bool IsBackward(LoopType type, int loop) {
    return type == LoopType::Yoyo && loop % 2 == 1;
}

void WarnNested(const char* what) {
    LogWarning(std::string("[Tween] Cannot ") + what +
               " a tween inside a sequence; the sequence plays it.");
}

}  // namespace

TweenManager::TweenManager(const GameTime& time) : time_(time) {
    SetCapacity(DEFAULT_TWEEN_CAPACITY, DEFAULT_SEQUENCE_CAPACITY);
}

// Slot, Item and Animator are completed in this source file, so the destructor that destroys them
// has to be defined here too.
TweenManager::~TweenManager() = default;

// Lowering a capacity changes only the number at which Allocate warns; existing slots are kept,
// because live handles refer to them by index.
void TweenManager::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(tweens, 0);
    sequenceCapacity_ = std::max(sequences, 0);
    const std::size_t wanted = static_cast<std::size_t>(tweenCapacity_ + sequenceCapacity_);
    while (slots_.size() < wanted) {
        free_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    // Room for each slot is reserved up front, so returning an index to the free list within this
    // size does not allocate.
    free_.reserve(slots_.size());
    active_.reserve(slots_.size());
}

// Counts the new tween first, grows the pool if the count passes the capacity, then resets a slot
// and lists it as active.
std::uint32_t TweenManager::Allocate(bool sequence) {
    int& live = sequence ? liveSequences_ : liveTweens_;
    int& capacity = sequence ? sequenceCapacity_ : tweenCapacity_;
    if (++live > capacity) {
        // Doubling keeps growth rare: the fifth tween with a capacity of 4 raises it to 8. The
        // lower bound of 1 lets a capacity of 0 grow at all.
        const int grown = std::max(capacity * 2, 1);
        LogWarning(std::string("[Tween] ") + std::to_string(live) +
                   (sequence ? " sequences" : " tweens") + " are playing, more than the " +
                   std::to_string(capacity) + " reserved; the capacity grows to " +
                   std::to_string(grown) + ".");
        if (sequence)
            SetCapacity(tweenCapacity_, grown);
        else
            SetCapacity(grown, sequenceCapacity_);
    }
    std::uint32_t index;
    // The free list can be empty even after growing: if the capacity was lowered while many tweens
    // were live, doubling it may not exceed the slots in use.
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Slot& slot = slots_[index];
    // Carried across the reset below; starting again at 0 could make an old handle match the new
    // tween.
    const std::uint32_t generation = slot.generation;
    std::vector<Item> items = std::move(slot.items);  // keeps the storage of earlier sequences
    slot = Slot{};
    slot.generation = generation;
    slot.items = std::move(items);
    slot.items.clear();
    slot.live = true;
    slot.isSequence = sequence;
    // Update skips a slot in the frame that created it, which leaves the caller that whole frame
    // for setters and Append calls.
    slot.createdFrame = time_.frameCount();
    if (sequence)
        slot.ease = Ease::Linear;
    // Appending at the end keeps entries added by callbacks beyond the count that Update and
    // KillTarget took before their loops.
    active_.push_back({index, generation});
    return index;
}

// Ends a tween without calling anything, and a sequence together with all it holds. The active_
// entry stays behind and fails IsLive until Update removes it.
void TweenManager::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.live)
        return;
    // Marked dead before the nested tweens are released, so a second call for the same index
    // returns at once.
    slot.live = false;
    ++slot.generation;
    (slot.isSequence ? liveSequences_ : liveTweens_)--;
    for (const Item& item : slot.items) {
        // The flag must be tested first: a callback item leaves `tween` at 0, which is also a
        // valid slot index.
        if (!item.isCallback)
            Free(item.tween);
    }
    slot.items.clear();
    // Releases whatever the getter and setter captured now, not when the slot is next used.
    slot.animator.reset();
    slot.onComplete = nullptr;
    slot.target = {};
    free_.push_back(index);
}

bool TweenManager::IsLive(std::uint32_t index, std::uint32_t generation) const {
    return index < slots_.size() && slots_[index].live && slots_[index].generation == generation;
}

// Returns null for a default handle, one from another manager, or one whose tween has ended; the
// setters and commands rely on this to do nothing.
TweenManager::Slot* TweenManager::Find(const Tween& tween) {
    if (tween.manager_ != this || !IsLive(tween.index_, tween.generation_))
        return nullptr;
    return &slots_[tween.index_];
}

Tween TweenManager::Create(TweenTarget target, std::unique_ptr<Animator> animator, float duration) {
    // Written as a negation so that NaN is caught along with negative durations.
    if (!(duration >= 0)) {
        LogWarning("[Tween] A tween needs a duration of at least 0 s, got " +
                   std::to_string(duration) + "; it jumps to its end.");
        duration = 0;
    }
    const std::uint32_t index = Allocate(false);
    Slot& slot = slots_[index];
    slot.target = std::move(target);
    slot.animator = std::move(animator);
    slot.duration = duration;
    return Tween(this, index, slot.generation);
}

template <class V>
Tween TweenManager::To(TweenTarget target, std::function<V()> getter, std::function<void(V)> setter,
                       V end, float duration) {
    return Create(std::move(target),
                  std::make_unique<ValueAnimator<V>>(std::move(getter), std::move(setter), end),
                  duration);
}

// The template body is in this source file, so other sources can use To only with the types
// instantiated here. A new type needs its own line.
template Tween TweenManager::To<float>(TweenTarget, std::function<float()>,
                                       std::function<void(float)>, float, float);
template Tween TweenManager::To<Vector2>(TweenTarget, std::function<Vector2()>,
                                         std::function<void(Vector2)>, Vector2, float);
template Tween TweenManager::To<Vector3>(TweenTarget, std::function<Vector3()>,
                                         std::function<void(Vector3)>, Vector3, float);
template Tween TweenManager::To<Color>(TweenTarget, std::function<Color()>,
                                       std::function<void(Color)>, Color, float);

// Tweens alpha as a single float. Each write reads the current colour again, so changes made to
// red, green or blue during the fade are kept.
Tween TweenManager::Fade(TweenTarget target, std::function<Color()> getter,
                         std::function<void(Color)> setter, float alpha, float duration) {
    auto alphaGetter = [getter] { return getter().a; };
    auto alphaSetter = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return To<float>(std::move(target), alphaGetter, alphaSetter, alpha, duration);
}

// The lambdas hold a reference to the transform, which is also passed as the target: GoTo checks
// that its lifetime has not ended before using the animator.
Tween TweenManager::Move(Transform& t, Vector3 end, float duration) {
    return To<Vector3>(
        t, [&t] { return t.position(); }, [&t](Vector3 p) { t.SetPosition(p); }, end, duration);
}

Tween TweenManager::MoveX(Transform& t, float end, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, &Vector3::x, end, duration);
}

Tween TweenManager::MoveY(Transform& t, float end, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, &Vector3::y, end, duration);
}

Tween TweenManager::LocalMove(Transform& t, Vector3 end, float duration) {
    return To<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](Vector3 p) { t.SetLocalPosition(p); }, end,
        duration);
}

Tween TweenManager::LocalMoveX(Transform& t, float end, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, end,
                duration);
}

Tween TweenManager::LocalMoveY(Transform& t, float end, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, end,
                duration);
}

Tween TweenManager::Scale(Transform& t, Vector3 end, float duration) {
    return To<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](Vector3 s) { t.SetLocalScale(s); }, end, duration);
}

Tween TweenManager::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween TweenManager::ScaleX(Transform& t, float end, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::x, end, duration);
}

Tween TweenManager::ScaleY(Transform& t, float end, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::y, end, duration);
}

// Shared by the single-axis tweens. It reads the whole vector, replaces one component and writes
// it back, so MoveX and MoveY can run on one transform together without undoing each other.
Tween TweenManager::Axis(Transform& t, Vector3 (Transform::*get)() const,
                         void (Transform::*set)(Vector3), float Vector3::*axis, float end,
                         float duration) {
    return To<float>(
        t, [&t, get, axis] { return (t.*get)().*axis; },
        [&t, get, set, axis](float value) {
            Vector3 v = (t.*get)();
            v.*axis = value;
            (t.*set)(v);
        },
        end, duration);
}

Tween TweenManager::Rotate(Transform& t, float degrees, float duration) {
    auto animator = std::make_unique<AngleAnimator>([&t] { return t.rotation(); },
                                                    [&t](float a) { t.SetRotation(a); }, degrees);
    // The end value given to the constructor is replaced in Capture, which works from this target
    // instead.
    animator->SetTarget(degrees);
    return Create(t, std::move(animator), duration);
}

Tween TweenManager::LocalRotate(Transform& t, float degrees, float duration) {
    auto animator = std::make_unique<AngleAnimator>(
        [&t] { return t.localRotation(); }, [&t](float a) { t.SetLocalRotation(a); }, degrees);
    animator->SetTarget(degrees);
    return Create(t, std::move(animator), duration);
}

// The new sequence has length 0, so if left empty it finishes the first time Update plays it.
Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = Allocate(true);
    return Sequence(this, index, slots_[index].generation);
}

// Nested tweens are skipped and not counted, so a sequence is found by its own target, not by
// those of its items.
int TweenManager::KillTarget(const void* target, bool complete) {
    int killed = 0;
    // Completing a tween can run callbacks that add to active_, so the count is fixed here and
    // each entry is copied before use.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Active entry = active_[i];
        if (!IsLive(entry.index, entry.generation))
            continue;
        const Slot& slot = slots_[entry.index];
        if (slot.nested || slot.target.key != target)
            continue;
        KillSlot(entry.index, complete);
        ++killed;
    }
    return killed;
}

// Nothing is removed from active_ during the loop, so the positions stay valid while callbacks
// create and kill tweens; dead entries are dropped in one pass afterwards.
void TweenManager::Update() {
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Active entry = active_[i];
        if (!IsLive(entry.index, entry.generation))
            continue;
        Slot& slot = slots_[entry.index];
        if (slot.nested || slot.createdFrame >= time_.frameCount())
            continue;
        // The target's object is gone, so the tween ends without touching it and without
        // OnComplete.
        if (slot.target.IsGone()) {
            Free(entry.index);
            continue;
        }
        double delta = slot.unscaled ? time_.unscaledDeltaTime() : time_.deltaTime();
        if (slot.delayElapsed < slot.delay) {
            slot.delayElapsed += delta;
            if (slot.delayElapsed + GameTime::EPSILON < slot.delay)
                continue;
            // Time beyond the delay goes to the animation: with a delay of 0.5, 0.4 already waited
            // and a frame of 0.2, it starts 0.1 in. The bound at 0 covers a delay that ended only
            // within the tolerance.
            delta = std::max(0.0, slot.delayElapsed - slot.delay);
            slot.delayElapsed = slot.delay;
        }
        slot.elapsed += delta;
        const double full = slot.FullDuration();
        if (slot.elapsed + GameTime::EPSILON >= full) {
            // Goes to the exact full length, not to the overshot time, so the last value written
            // does not depend on the frame length.
            GoTo(entry.index, full);
            // A callback run by GoTo may have killed the tween, and the slot may even hold another
            // one by now.
            if (IsLive(entry.index, entry.generation))
                Finish(entry.index);
        } else {
            GoTo(entry.index, slot.elapsed);
        }
    }
    // Nested tweens leave the list too, since from now on their sequence moves them.
    std::erase_if(active_, [this](const Active& entry) {
        return !IsLive(entry.index, entry.generation) || slots_[entry.index].nested;
    });
}

// `position` is time over all loops without the delay. Moving backwards is allowed for nested
// tweens, which is how a sequence rewinds them.
void TweenManager::GoTo(std::uint32_t index, double position) {
    Slot& slot = slots_[index];
    // Also covers nested tweens, which Update does not check: one whose target is gone is passed
    // over while its sequence plays on.
    if (slot.target.IsGone())
        return;
    const auto [loop, local] = SplitLoops(position, slot.duration, slot.loops);
    if (!slot.isSequence) {
        // The start value is read once and kept for later loops, so Restart begins each loop from
        // the same value.
        if (!slot.started) {
            slot.started = true;
            slot.animator->Capture();
        }
        // A duration of 0 counts as fully played, which puts the value at its end in one step.
        float progress = slot.duration > 0 ? static_cast<float>(local / slot.duration) : 1.0f;
        // Mirrored before easing, so a backward loop retraces the same curve: a progress of 0.25
        // is evaluated at 0.75.
        if (IsBackward(slot.loopType, loop))
            progress = 1 - progress;
        slot.animator->Apply(Evaluate(slot.ease, progress, slot.overshoot));
        return;
    }
    // A sequence moves its play head through the loops it passes, loop end by loop end.
    const double length = slot.duration;
    // Maps time within a loop to a place on the timeline. In a linear sequence of length 2, time
    // 0.5 gives 0.5 in loop 0 and 1.5 in a backward loop.
    auto mapped = [&slot, length](int inLoop, double time) {
        const double eased =
            length > 0
                ? Evaluate(slot.ease, static_cast<float>(time / length), slot.overshoot) * length
                : 0;
        return IsBackward(slot.loopType, inLoop) ? length - eased : eased;
    };
    const std::uint32_t generation = slot.generation;
    slot.started = true;
    // A long frame may skip whole loops. Each one is played to its end, so its callbacks run and
    // nested tweens reach their end values in turn.
    while (slots_[index].playedLoop < loop) {
        Slot& s = slots_[index];
        const int played = s.playedLoop;
        const double loopEnd = mapped(played, length);
        MoveSequence(index, s.playhead, loopEnd, true, std::exchange(s.atLoopStart, false));
        if (!IsLive(index, generation))
            return;
        Slot& after = slots_[index];
        after.playedLoop = played + 1;
        after.playhead = loopEnd;
        // With Yoyo the play head stays at the loop's end, where the next loop starts in the other
        // direction.
        if (after.loopType == LoopType::Restart) {
            MoveSequence(index, length, 0, false, false);  // rewinds every item it has reached
            slots_[index].playhead = 0;
            slots_[index].atLoopStart = true;
        }
    }
    Slot& s = slots_[index];
    const double target = mapped(loop, local);
    MoveSequence(index, s.playhead, target, true, std::exchange(s.atLoopStart, false));
    if (IsLive(index, generation))
        slots_[index].playhead = target;
}

// Moves the items between two places on the timeline. `callbacks` is false for the silent rewind
// between loops, and `includeStart` is true for the first move of a loop that starts at the
// beginning.
void TweenManager::MoveSequence(std::uint32_t index, double from, double to, bool callbacks,
                                bool includeStart) {
    const std::uint32_t generation = slots_[index].generation;
    const std::size_t count = slots_[index].items.size();
    const bool forward = to >= from;
    for (std::size_t n = 0; n < count; ++n) {
        if (!IsLive(index, generation))
            return;
        // Items are visited in the order they were added, and in reverse when moving back. If A
        // takes a value from 0 to 1 and B takes it on to 2, the rewind puts B at 1 first and A at
        // 0 last, which leaves 0.
        const Item& item = slots_[index].items[forward ? n : count - 1 - n];
        const double end = item.start + item.duration;
        if (item.isCallback) {
            // Moving backwards, the shifted bounds include `to` and leave out `from`. At a Yoyo
            // turn the callback at the far end, already made on arrival, is not repeated, while
            // one at 0 is made on the way back.
            const bool passed =
                forward
                    ? Crossed(from, item.start, to) || (includeStart && item.start == from)
                    : Crossed(to - 2 * GameTime::EPSILON, item.start, from - 2 * GameTime::EPSILON);
            if (callbacks && passed) {
                auto callback = item.callback;  // the sequence may be killed inside
                callback();
            }
            continue;
        }
        // Skips items that lie wholly ahead of the move or wholly behind it; those behind were
        // brought to their end by an earlier move.
        const bool untouched =
            forward ? item.start > to || end < from : item.start > from || end < to;
        if (untouched)
            continue;
        const std::uint32_t nested = item.tween;
        // An item starting at 1 and lasting 2 is put at 0.5 when the head is at 1.5, and at its
        // end, 2, when the head jumps to 5.
        GoTo(nested, std::clamp(to - item.start, 0.0, item.duration));
        if (callbacks && forward && Crossed(from, end, to) && slots_[nested].onComplete) {
            // Copied, not moved out as in Finish, because the item may reach its end again in a
            // later loop of the sequence.
            auto callback = slots_[nested].onComplete;
            callback();
        }
    }
}

// The callback is moved out of the slot first, so it stays intact if it kills its own tween. The
// tween is still live while it runs, hence the second check before Free.
void TweenManager::Finish(std::uint32_t index) {
    const std::uint32_t generation = slots_[index].generation;
    if (auto callback = std::move(slots_[index].onComplete))
        callback();
    if (IsLive(index, generation))
        Free(index);
}

// Skips what is left of the delay and plays to the end in one step; a sequence still goes through
// each remaining loop in GoTo.
void TweenManager::CompleteSlot(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.Forever())
        return;
    const std::uint32_t generation = slot.generation;
    slot.delayElapsed = slot.delay;
    slot.elapsed = slot.FullDuration();
    GoTo(index, slot.elapsed);
    if (IsLive(index, generation))
        Finish(index);
}

// CompleteSlot does nothing to a tween that loops for ever, so the Free below still ends it where
// it is.
void TweenManager::KillSlot(std::uint32_t index, bool complete) {
    const std::uint32_t generation = slots_[index].generation;
    if (complete)
        CompleteSlot(index);
    if (IsLive(index, generation))
        Free(index);
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    Slot* slot = Find(tween);
    if (!slot)
        return;
    if (slot->nested)
        return WarnNested("kill");
    KillSlot(tween.index_, complete);
}

void TweenManager::Complete(const Tween& tween) {
    Slot* slot = Find(tween);
    if (!slot)
        return;
    if (slot->nested)
        return WarnNested("complete");
    CompleteSlot(tween.index_);
}

// Places a tween on the timeline: `atEnd` takes precedence over `join`, and `at` counts only when
// both are false.
void TweenManager::Add(const Sequence& sequence, const Tween& tween, double at, bool atEnd,
                       bool join) {
    Slot* owner = Find(sequence);
    Slot* child = Find(tween);
    if (!owner)
        return;
    // The order matters: a missing child is ruled out first, so the later tests can read it. A
    // missing owner is ignored without a message.
    const char* refusal = !child                                 ? "it has been killed or completed"
                          : child == owner                       ? "a sequence cannot hold itself"
                          : child->nested                        ? "it is already in a sequence"
                          : child->started || child->elapsed > 0 ? "it has already started playing"
                          : owner->started ? "the sequence has already started playing"
                                           : nullptr;
    if (refusal) {
        LogError(std::string("[Tween] Cannot add a tween to a sequence: ") + refusal + ".");
        return;
    }
    // An endless child would make the sequence's own length infinite.
    if (child->Forever()) {
        LogWarning("[Tween] A tween that loops for ever plays once inside a sequence.");
        child->loops = 1;
    }
    const double insertAt = atEnd ? owner->duration : join ? owner->lastAt : at;
    child->nested = true;
    Item item;
    // Delay and loops are folded into the item here. Appending a tween with delay 0.5 and 2 loops
    // of 1 s to a 3 s sequence gives start 3.5, duration 2 and a new length of 5.5.
    item.start = insertAt + child->delay;
    item.duration = child->FullDuration();
    item.tween = tween.index_;
    owner->items.push_back(std::move(item));
    // Taken without the child's delay, so a tween joined next starts at 3 in that example and
    // applies only its own delay.
    owner->lastAt = insertAt;
    owner->duration = std::max(owner->duration,
                               static_cast<float>(insertAt + child->delay + child->FullDuration()));
}

// A callback has no length but stretches the sequence if placed beyond its end, so that the play
// head can reach it. It also becomes the point that Join refers to.
void TweenManager::AddCallback(const Sequence& sequence, std::function<void()> callback, double at,
                               bool atEnd) {
    Slot* owner = Find(sequence);
    if (!owner)
        return;
    if (owner->started) {
        LogError("[Tween] Cannot add a callback to a sequence that has already started playing.");
        return;
    }
    Item item;
    item.start = atEnd ? owner->duration : at;
    item.isCallback = true;
    item.callback = std::move(callback);
    owner->lastAt = item.start;
    owner->duration = std::max(owner->duration, static_cast<float>(item.start));
    owner->items.push_back(std::move(item));
}

void TweenManager::AddInterval(const Sequence& sequence, double seconds) {
    Slot* owner = Find(sequence);
    if (!owner || owner->started)
        return;
    // The interval adds length but no item. A Join right after it starts where the interval
    // begins, not where it ends.
    owner->lastAt = owner->duration;
    owner->duration += static_cast<float>(std::max(seconds, 0.0));
}

// The handles.

bool Tween::IsActive() const {
    return manager_ && manager_->Find(*this);
}

float Tween::Duration() const {
    const auto* slot = manager_ ? manager_->Find(*this) : nullptr;
    return slot ? slot->duration : 0;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* slot = manager_ ? manager_->Find(*this) : nullptr) {
        slot->ease = ease;
        slot->overshoot = overshoot;
    }
    return *this;
}

// Negative delays become 0. Once the tween is inside a sequence a new delay has no effect there,
// because Add has already used the old one.
Tween& Tween::SetDelay(float seconds) {
    if (auto* slot = manager_ ? manager_->Find(*this) : nullptr)
        slot->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* slot = manager_ ? manager_->Find(*this) : nullptr) {
        // Any negative count is stored as −1, and 0 becomes 1, so FullDuration does not multiply
        // by 0.
        slot->loops = loops < 0 ? -1 : std::max(loops, 1);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* slot = manager_ ? manager_->Find(*this) : nullptr)
        slot->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (auto* slot = manager_ ? manager_->Find(*this) : nullptr)
        slot->target = std::move(target);
    return *this;
}

// Replaces a callback set earlier; only one is kept.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* slot = manager_ ? manager_->Find(*this) : nullptr)
        slot->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (manager_)
        manager_->Kill(*this, complete);
}

void Tween::Complete() {
    if (manager_)
        manager_->Complete(*this);
}

// The sequence methods only choose the placement and forward to the manager; on a default handle
// they do nothing and still return the sequence for chaining.
Sequence& Sequence::Append(Tween tween) {
    if (manager_)
        manager_->Add(*this, tween, 0, true, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (manager_)
        manager_->Add(*this, tween, 0, false, true);
    return *this;
}

// Times before the start are moved to 0, as in InsertCallback.
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (manager_)
        manager_->Add(*this, tween, std::max(atSeconds, 0.0f), false, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (manager_)
        manager_->AddInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (manager_)
        manager_->AddCallback(*this, std::move(callback), 0, true);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (manager_)
        manager_->AddCallback(*this, std::move(callback), std::max(atSeconds, 0.0f), false);
    return *this;
}

// These setters hide those of Tween, which are not virtual, so that a chain can go on with Append
// or Join. Called through a Tween reference, the base versions run and return a Tween.
Sequence& Sequence::SetEase(Ease ease, float overshoot) {
    Tween::SetEase(ease, overshoot);
    return *this;
}
Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}
Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}
Sequence& Sequence::SetUpdate(bool unscaledTime) {
    Tween::SetUpdate(unscaledTime);
    return *this;
}
Sequence& Sequence::SetTarget(TweenTarget target) {
    Tween::SetTarget(std::move(target));
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

}  // namespace platform
