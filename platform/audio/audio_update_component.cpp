#include "platform/audio/audio_update_component.h"

#include "platform/time/game_time.h"

namespace platform {

void AudioUpdateComponent::Start() {
    // The frame it starts in counts from its beginning, as a source played this frame does.
    lastTime_ = time().unscaledTime() - time().unscaledDeltaTime();
}

void AudioUpdateComponent::Update() {
    const double now = time().unscaledTime();
    audio_.Update(now - lastTime_);
    lastTime_ = now;
}

}  // namespace platform
