/*
 * Plays a burst at the object's position, once or at intervals, and turns its particles into
 * quads. Play starts it, Update advances it while it is playing, and AppendQuads only reads the
 * current particles.
 */
#include "platform/render/particle_system.h"

#include "platform/render/sprite_quads.h"
#include "platform/scene/transform.h"
#include "platform/time/game_time.h"

namespace platform {

void ParticleSystem::Start() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    playing_ = true;
    sinceBurst_ = 0;
    burst_.Emit(transform().position().xy(), settings);
}

void ParticleSystem::Stop() {
    playing_ = false;
    burst_.Stop();
}

void ParticleSystem::Update() {
    if (!playing_) {
        return;
    }
    const float dt = time().deltaTime();
    burst_.Update(dt);
    sinceBurst_ += dt;
    if (repeatEvery > 0 && sinceBurst_ >= repeatEvery) {
        // Subtracting keeps the overshoot: with repeatEvery 1, a sum of 1.1 leaves 0.1 towards the
        // next burst. One update emits at most one burst.
        sinceBurst_ -= repeatEvery;
        burst_.Emit(transform().position().xy(), settings);
    } else if (repeatEvery <= 0 && !burst_.Alive()) {
        // Only a burst that does not repeat ends here, once its last particle is gone.
        playing_ = false;
    }
}

void ParticleSystem::AppendQuads(const OrthographicCamera& camera, std::vector<Quad>& out) const {
    for (const Particle& p : burst_.Particles()) {
        SpritePlacement placement;
        placement.position = p.position;
        placement.size = {p.size, p.size};
        placement.tint = p.color;
        placement.order = sortingOrder;
        AppendSpriteQuads(sprite, placement, camera, out);
    }
}

}  // namespace platform
