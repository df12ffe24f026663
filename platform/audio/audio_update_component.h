// Advances the audio system with the frame loop: put it on an object kept across scene loads.
//
// It runs on unscaled time, as sound does: a paused game (time scale 0) still hears its sounds
// end and its mixer transitions finish. Time is taken as the difference of the engine's unscaled
// clock in double, so that a clip's end falls on the same frame every run.
// The audio system must outlive the component.
#pragma once

#include "platform/audio/audio_system.h"
#include "platform/scene/component.h"

namespace platform {

class AudioUpdateComponent final : public Component {
  public:
    explicit AudioUpdateComponent(AudioSystem& audio) : audio_(audio) {}

  protected:
    void Start() override;
    void Update() override;

  private:
    AudioSystem& audio_;
    double lastTime_ = 0;
};

}  // namespace platform
