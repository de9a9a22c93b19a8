/*
 * Steps particle systems through a fixed clock and checks emission, lifetime, bursts, motion,
 * seeding and play state. The fixture's driver advances 0.1 s a frame, so frame counts read as
 * tenths of a second. Make returns a system that emits nothing by itself unless the test's setup
 * turns on a rate, bursts or playOnAwake. Particles are then started by Play, by playOnAwake or
 * directly by Emit, and counted after a known number of frames.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticlesTest : public testing::Test {
protected:
    // Made in a build so the settings are in place before the enable call.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setup, const char* name = "fx") {
        ParticleSystem* ps = nullptr;
        d.Build([&] {
            ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
            // These quiet defaults come before setup, so a test can override them, and a test that
            // leaves them alone sees only the particles it asks for.
            ps->playOnAwake = false;
            ps->emissionRate = 0.f;
            setup(*ps);
        });
        return ps;
    }
    // One driver per test; loops inside a test share it, which is why they destroy their system at
    // the end of each pass.
    HeadlessDriver d{0.1f};
};

TEST_F(ParticlesTest, EmittedParticlesLiveForTheirLifetime) {
    for (float lifetime : {1.f, 0.3f, 2.5f}) {
        SCOPED_TRACE(lifetime);
        ParticleSystem* ps = Make([&](ParticleSystem& p) { p.startLifetime = lifetime; });
        ps->Emit(5);
        EXPECT_EQ(ps->particleCount(), 5);
        // Emit adds particles without starting the system, yet they still age and die.
        EXPECT_FALSE(ps->isPlaying());
        // Rounded rather than truncated, as a float quotient just under a whole number would lose
        // a frame. A lifetime of 2.5 gives 25 frames: after 24 the age is 2.4, and the 25th
        // removes the particles.
        const int frames = static_cast<int>(std::lround(lifetime / 0.1f));
        d.Frames(frames - 1);
        EXPECT_EQ(ps->particleCount(), 5);
        EXPECT_NEAR(ps->particles()[0].age, lifetime - 0.1f, 1e-5f);
        d.Frame();
        EXPECT_EQ(ps->particleCount(), 0);
        Destroy(ps->gameObject());
    }
}

TEST_F(ParticlesTest, EmitStopsAtMaxParticles) {
    ParticleSystem* ps = Make([](ParticleSystem& p) { p.maxParticles = 8; });
    ps->Emit(5);
    // Only 3 of these 5 fit under the limit of 8; the rest are dropped.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(ParticlesTest, EmissionRateFillsUpToASteadyCount) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.playOnAwake = true;
        p.emissionRate = 10.f;
        p.startLifetime = 1.f;
    });
    EXPECT_TRUE(ps->isPlaying());
    d.Frames(5);
    EXPECT_EQ(ps->particleCount(), 5);
    // At one particle a frame and a life of 10 frames, births and deaths balance at 10 from the
    // first second on.
    d.Frames(25);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticlesTest, NonLoopingSystemStopsEmittingAfterItsDurationThenStops) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1.f;
        p.emissionRate = 10.f;
        p.startLifetime = 0.5f;
    });
    ps->Play();
    // Ten frames use up the duration. One particle came each frame and lives five frames, so the
    // last 5 remain.
    d.Frames(10);
    EXPECT_FALSE(ps->isEmitting());
    // Emission has ended, but the system counts as playing until its last particle dies, at frame
    // 15.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    d.Frames(4);
    EXPECT_TRUE(ps->isPlaying());
    d.Frame();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticlesTest, StopEndsEmissionAndClearAlsoRemovesTheParticles) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        ParticleSystem* ps = Make([](ParticleSystem& p) {
            p.emissionRate = 10.f;
            p.startLifetime = 1.f;
        });
        ps->Play();
        d.Frames(6);
        ps->Stop(clear);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_EQ(ps->particleCount(), clear ? 0 : 6);
        // The six were born in frames 1 to 6 and live ten frames, so by frame 13 those from frames
        // 1 to 3 are gone.
        d.Frames(7); // the three oldest of the six die; no new ones come
        EXPECT_EQ(ps->particleCount(), clear ? 0 : 3);
        // IsAlive follows the remaining particles, so it can be true while isPlaying is false.
        EXPECT_EQ(ps->IsAlive(), !clear);
        Destroy(ps->gameObject());
    }
}

TEST_F(ParticlesTest, BurstsFireAtTheirTimeInEachCycle) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.duration = 1.f;
        p.startLifetime = 10.f;
        // Listed out of time order on purpose to show that the time decides, not the position. The
        // long lifetime keeps every particle, so counts add up: 5, then 8, then 13 with the next
        // cycle's first burst.
        p.bursts = {{0.5f, 3}, {0.f, 5}};
    });
    ps->Play();
    d.Frame();
    EXPECT_EQ(ps->particleCount(), 5);
    d.Frames(3);
    EXPECT_EQ(ps->particleCount(), 5);
    d.Frame(); // 0.5 s
    EXPECT_EQ(ps->particleCount(), 8);
    d.Frames(5); // the next cycle begins
    EXPECT_EQ(ps->particleCount(), 13);
}

TEST_F(ParticlesTest, ParticlesMoveInTheirSimulationSpace) {
    for (auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.shape = ParticleShape::Box;
            // An empty box takes away the random start offset, so the distance travelled is exact:
            // 2 units/s for 0.5 s is 1 along +x.
            p.shapeBox = Vector3::zero();
            p.startSpeed = 2.f;
            p.simulationSpace = space;
        });
        ps->transform()->SetEulerAngles({0, 90, 0}); // forward is +x
        ps->Emit(1);
        d.Frames(5);
        const Vector3 p = ps->WorldPosition(ps->particles()[0]);
        EXPECT_NEAR(p.x, 1.f, 1e-5f);
        EXPECT_NEAR(p.z, 0.f, 1e-5f);
        // Moved after the flight: a local particle rises with its system to y = 3, while a world
        // one stays at 0.
        ps->transform()->SetPosition({0, 3, 0});
        const float y = ps->WorldPosition(ps->particles()[0]).y;
        EXPECT_NEAR(y, space == ParticleSimulationSpace::Local ? 3.f : 0.f, 1e-5f);
        Destroy(ps->gameObject());
        d.Frame();
    }
}

TEST_F(ParticlesTest, GravityPullsParticlesDown) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.startSpeed = 0.f;
        // With no speed and no radius, gravity alone moves the particle; after two frames its
        // velocity is -9.81 * 0.2 = -1.962.
        p.shapeRadius = 0.f;
        p.gravityModifier = 1.f;
    });
    ps->Emit(1);
    d.Frames(2);
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f * 0.2f, 1e-4f);
    EXPECT_LT(ps->particles()[0].position.y, 0.f);
}

TEST_F(ParticlesTest, SameSeedGivesTheSameParticles) {
    auto seeded = [&](uint64_t seed) {
        return Make([&](ParticleSystem& p) {
            p.randomSeed = seed;
            p.shape = ParticleShape::Sphere;
        });
    };
    ParticleSystem* a = seeded(7);
    ParticleSystem* b = seeded(7);
    ParticleSystem* c = seeded(8);
    // The systems emit in turn, so a and b match only if each draws from its own random sequence.
    for (ParticleSystem* ps : {a, b, c})
        ps->Emit(4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    }
    EXPECT_NE(a->particles()[0].position, c->particles()[0].position);
}

TEST_F(ParticlesTest, DeactivatingClearsAndPlayOnAwakePlaysAgain) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.playOnAwake = true;
        p.emissionRate = 10.f;
    });
    d.Frames(3);
    EXPECT_EQ(ps->particleCount(), 3);
    // Clearing happens within this call, with no frame in between. Activating again plays from
    // time 0, not from where it stopped.
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0.f);
}

} // namespace
