// A small particle simulation for bursts and sparkles: particles leave a point at random angles
// and speeds, fall under an optional gravity, shrink and fade out over their lifetime, and are
// gone when it ends. It keeps its own random generator so that effects never draw from the
// game's seeded random source (which levels depend on).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/geometry.h"

namespace platform {

struct ParticleSettings {
    int count = 12;
    float lifetime = 0.6f;                // seconds
    float speedMin = 1, speedMax = 3;     // world units a second
    float sizeStart = 0.3f, sizeEnd = 0;  // world units
    float direction = 90;                 // degrees, counter-clockwise from east
    float spread = 360;                   // degrees around `direction`
    float gravity = 0;                    // world units a second², downwards
    Color color = Color::white();         // alpha fades from this to 0

    friend bool operator==(const ParticleSettings&, const ParticleSettings&) = default;
};

struct Particle {
    Vector2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 0;
    Color color;
};

class ParticleBurst {
  public:
    explicit ParticleBurst(std::uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1) {}

    // Adds `settings.count` particles at `origin`.
    void Emit(Vector2 origin, const ParticleSettings& settings);
    // Moves, shrinks and fades the particles; removes those whose life is over.
    void Update(float deltaSeconds);
    void Stop() { particles_.clear(); }
    bool Alive() const { return !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

  private:
    struct Live {
        Particle particle;
        float sizeStart, sizeEnd, gravity, alpha;
    };
    float Random01();

    std::uint32_t state_;
    std::vector<Live> live_;
    std::vector<Particle> particles_;
};

}  // namespace platform
