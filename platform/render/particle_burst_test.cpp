/*
 * Checks how bursts move, fade, aim and depend on their seed. The first two tests hold whatever
 * numbers are drawn, because they check ranges or set the spread to zero and both speeds equal;
 * the third compares generators by seed.
 */
#include "platform/render/particle_burst.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(ParticleBurst, FliesOutShrinksFadesAndEnds) {
    ParticleSettings s;
    s.count = 40;
    s.lifetime = 1;
    s.speedMin = 2;
    s.speedMax = 4;
    s.sizeStart = 0.4f;
    s.sizeEnd = 0;
    s.color = Color{1, 0.5f, 0, 0.8f};
    ParticleBurst burst;
    burst.Emit({1, 1}, s);
    ASSERT_EQ(burst.Particles().size(), 40u);
    // Half of the one-second life: size 0.4 * 0.5 = 0.2, alpha 0.8 * 0.5 = 0.4.
    burst.Update(0.5f);
    for (const Particle& p : burst.Particles()) {
        const float d = Distance(p.position, Vector2{1, 1});
        EXPECT_GE(d, 1 - 1e-4f);  // between speedMin and speedMax times half a second
        EXPECT_LE(d, 2 + 1e-4f);
        EXPECT_NEAR(p.size, 0.2f, 1e-5);
        EXPECT_NEAR(p.color.a, 0.4f, 1e-5);
        EXPECT_EQ(p.color.g, 0.5f);
    }
    burst.Update(0.5f);
    EXPECT_FALSE(burst.Alive());
}

TEST(ParticleBurst, AimsWithinTheSpreadAndFallsWithGravity) {
    ParticleSettings s;
    s.count = 20;
    s.direction = 0;  // east
    s.spread = 0;
    s.speedMin = s.speedMax = 1;
    s.gravity = 2;
    ParticleBurst burst;
    burst.Emit({0, 0}, s);
    // Velocity changes before position, so this single step gives -2 * 0.5 = -1, then y = -1 * 0.5
    // = -0.5. Two steps of 0.25 would give -0.375 instead.
    burst.Update(0.5f);
    for (const Particle& p : burst.Particles()) {
        EXPECT_NEAR(p.position.x, 0.5f, 1e-5);
        EXPECT_NEAR(p.position.y, -0.5f, 1e-5);  // fell at 1 unit/s after half a second
    }
}

TEST(ParticleBurst, SameSeedSameSparksAndStopEndsThem) {
    ParticleBurst a(7), b(7), c(8);
    a.Emit({0, 0}, {});
    b.Emit({0, 0}, {});
    c.Emit({0, 0}, {});
    a.Update(0.1f);
    b.Update(0.1f);
    c.Update(0.1f);
    EXPECT_EQ(a.Particles()[3].position, b.Particles()[3].position);
    EXPECT_NE(a.Particles()[3].position, c.Particles()[3].position);
    a.Stop();
    EXPECT_FALSE(a.Alive());
}

}  // namespace
}  // namespace platform
