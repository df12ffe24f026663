// The particle system component: bursts of sprites from its object's position, once or every
// `repeatEvery` seconds while playing. Particles live in the world, so they stay where they flew
// when the object moves; stopping removes them at once. Destroyed with its object like any
// component.
#pragma once

#include <vector>

#include "platform/render/orthographic_camera.h"
#include "platform/render/particle_burst.h"
#include "platform/render/quad.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {

class ParticleSystem : public Component {
  public:
    ParticleSettings settings;
    Sprite sprite;
    int sortingOrder = 0;
    bool playOnAwake = true;  // starts on its first frame, once it is set up
    float repeatEvery = 0;    // seconds between bursts; 0 for a single burst

    void Play();
    void Stop();
    // Playing from Play() until a single burst has faded, or until Stop().
    bool isPlaying() const { return playing_; }
    const ParticleBurst& burst() const { return burst_; }

    void AppendQuads(const OrthographicCamera& camera, std::vector<Quad>& out) const;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    ParticleBurst burst_;
    bool playing_ = false;
    float sinceBurst_ = 0;
};

}  // namespace platform
