/*
 * Simulates short-lived particles. Emit adds entries to live_; Update ages, moves and drops them
 * there, then rebuilds particles_, the list that callers read.
 */
#include "platform/render/particle_burst.h"

#include <algorithm>
#include <cmath>

namespace platform {

float ParticleBurst::Random01() {
    // xorshift32: plenty for where sparks fly.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return (state_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleBurst::Emit(Vector2 origin, const ParticleSettings& s) {
    for (int i = 0; i < s.count; ++i) {
        const float degrees = s.direction + (Random01() - 0.5f) * s.spread;
        const float speed = s.speedMin + Random01() * (s.speedMax - s.speedMin);
        const float radians = degrees * 3.14159265f / 180;
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        // Update divides age by lifetime, so a zero or negative setting is raised to a
        // millisecond.
        p.lifetime = std::max(s.lifetime, 1e-3f);
        p.size = s.sizeStart;
        p.color = s.color;
        live_.push_back({p, s.sizeStart, s.sizeEnd, s.gravity, s.color.a});
    }
    // A zero step moves nothing but copies the new particles into particles_, so they can be read
    // at once.
    Update(0);
}

void ParticleBurst::Update(float dt) {
    std::erase_if(live_, [dt](Live& l) {
        Particle& p = l.particle;
        p.age += dt;
        p.velocity.y -= l.gravity * dt;
        p.position = p.position + p.velocity * dt;
        const float t = std::min(p.age / p.lifetime, 1.0f);
        p.size = l.sizeStart + (l.sizeEnd - l.sizeStart) * t;
        p.color.a = l.alpha * (1 - t);
        return p.age >= p.lifetime;
    });
    particles_.clear();
    for (const Live& l : live_) {
        particles_.push_back(l.particle);
    }
}

}  // namespace platform
