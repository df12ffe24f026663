// A sound source on a scene object, so that sources are copied from an object template and
// pooled like any other object (the framework's audio source factory does that). Deactivating
// or destroying the object stops its sound.
//
// The audio system must outlive the component.
#pragma once

#include "platform/audio/audio_system.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSourceComponent final : public Component {
  public:
    explicit AudioSourceComponent(AudioSystem& system) : source_(system) {}

    AudioSource& source() { return source_; }
    const AudioSource& source() const { return source_; }

  protected:
    void OnDisable() override { source_.Stop(); }

  private:
    AudioSource source_;
};

}  // namespace platform
