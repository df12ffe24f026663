/*
 * Blends the two group volumes between a start and a target snapshot, with elapsed and total time
 * as the only state behind every reading.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/log.h"

namespace platform {
namespace {

float Checked(float volume, const char* group) {
    if (volume >= 0 && volume <= 1)
        return volume;
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    LogWarning(std::string("[Audio] A snapshot sets the ") + group + " volume to " +
               std::to_string(volume) + "; using " + std::to_string(clamped) + ".");
    return clamped;
}

}  // namespace

void Mixer::TransitionTo(MixerSnapshot target, double seconds) {
    target = {Checked(target.effects, "effects"), Checked(target.music, "music")};
    // Taken before to_, elapsed_ and duration_ change, because Current() reads all three.
    from_ = Current();
    to_ = target;
    elapsed_ = 0;
    duration_ = seconds > 0 ? seconds : 0;  // NaN too means at once
}

void Mixer::Update(double dt) {
    if (dt > 0)
        elapsed_ = std::min(elapsed_ + dt, duration_);
    // Snaps a sum that rounding left just short, so Current() returns the exact target.
    if (duration_ - elapsed_ < TIME_SLACK)
        elapsed_ = duration_;
}

MixerSnapshot Mixer::Current() const {
    // Also covers a zero duration, which would otherwise divide zero by zero below.
    if (elapsed_ >= duration_)
        return to_;
    const auto t = static_cast<float>(elapsed_ / duration_);
    return {std::lerp(from_.effects, to_.effects, t), std::lerp(from_.music, to_.music, t)};
}

}  // namespace platform
