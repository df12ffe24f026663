// The two output groups every sound plays through, effects and music, and the mixer snapshots
// that move their volumes: the sound settings switch a group off by moving to a snapshot in
// which it is silent, over a short transition instead of a hard cut.
//
// Plain arithmetic on the game's clock: Update(dt) advances a transition, so a headless run at
// a fixed 1/60 s per frame hears (and tests see) exactly the same volumes every time.
#pragma once

namespace platform {

// Frame times summed miss a transition's or a clip's end by rounding (six frames of 1/60 s are
// not exactly 0.1 s); anything this close to an end has reached it.
inline constexpr double TIME_SLACK = 1e-6;

enum class AudioGroup { Effects, Music };

// The volume of each group, 0 (silent) to 1 (full).
struct MixerSnapshot {
    float effects = 1;
    float music = 1;

    float Volume(AudioGroup group) const { return group == AudioGroup::Music ? music : effects; }
    bool operator==(const MixerSnapshot&) const = default;
};

class Mixer {
  public:
    // Moves every group's volume from where it is now (also from the middle of another
    // transition) in a straight line to `target` over `seconds`; at once when `seconds` <= 0.
    // Volumes outside [0, 1] are clamped with a warning.
    void TransitionTo(MixerSnapshot target, double seconds);
    void Update(double dt);

    float Volume(AudioGroup group) const { return Current().Volume(group); }
    MixerSnapshot Current() const;
    MixerSnapshot Target() const { return to_; }

  private:
    MixerSnapshot from_;
    MixerSnapshot to_;
    double elapsed_ = 0;  // in double, so six frames of 1/60 s make exactly 0.1 s
    double duration_ = 0;
};

}  // namespace platform
