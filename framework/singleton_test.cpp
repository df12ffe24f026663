/*
 * Checks how scene singletons are found, kept and made, and that routines started on RoutineRunner
 * last across scene loads. Sequencer and Palette add no behaviour of their own, so the template
 * code alone is tested. The stored references and the quitting flag are static and the fixture
 * does not reset them, so a test has to leave the flag false for those that follow.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "core/log_capture.h"
#include "framework/routine_runner.h"
#include "framework/test_world.h"

namespace VarnFramework {
namespace {

class Sequencer : public Singleton<Sequencer> {};

class Palette : public ProtectedSingleton<Palette> {
  public:
    static Palette* Get() { return instance(); }
};

class SingletonTest : public ::testing::Test {
  protected:
    TestWorld world;
};

TEST_F(SingletonTest, OneInTheSceneIsFoundAndKept) {
    Sequencer& placed = world.scenes.CreateGameObject("Board").AddComponent<Sequencer>();
    EXPECT_EQ(Sequencer::Instance(), &placed);
    world.scenes.CreateGameObject("Late").AddComponent<Sequencer>();
    EXPECT_EQ(Sequencer::Instance(), &placed);  // stored: no second search
}

TEST_F(SingletonTest, TwoInTheScenesAreAnErrorOnEveryRequestAndTheFirstIsGiven) {
    Sequencer& first = world.scenes.CreateGameObject("A").AddComponent<Sequencer>();
    world.scenes.CreateGameObject("B").AddComponent<Sequencer>();
    LogCapture log;
    // Nothing is stored when two are found, so each request searches and logs again: two calls,
    // two lines.
    EXPECT_EQ(Sequencer::Instance(), &first);
    EXPECT_EQ(Sequencer::Instance(), &first);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].message, "More than 1 instance of singleton class!");
}

TEST_F(SingletonTest, NoneMakesOneThatSurvivesSceneLoadsUnlessTheApplicationQuits) {
    world.scenes.RegisterScene("Next", [](platform::Scene&) {});
    // The search still runs while quitting, but once it finds nothing no object is made.
    SingletonState::SetQuitting(true);
    EXPECT_EQ(Sequencer::Instance(), nullptr);

    SingletonState::SetQuitting(false);
    Sequencer* made = Sequencer::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "VarnFramework::(anonymous namespace)::Sequencer");
    world.scenes.LoadScene("Next");
    EXPECT_EQ(Sequencer::Instance(), made);
}

TEST_F(SingletonTest, AProtectedSingletonIsFoundButNeverMade) {
    LogCapture log;
    // A failed lookup stores nothing, so the Get() after the component is placed searches again
    // and finds it.
    EXPECT_EQ(Palette::Get(), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Instance of VarnFramework::(anonymous namespace)::Palette not found!"));
    Palette& placed = world.scenes.CreateGameObject("Colors").AddComponent<Palette>();
    EXPECT_EQ(Palette::Get(), &placed);
}

platform::Routine CountFrames(int& frames) {
    for (;;) {
        // Waits before it counts, so starting the routine adds nothing; the loop has no end of its
        // own.
        co_await platform::NextFrame();
        ++frames;
    }
}

TEST_F(SingletonTest, RoutinesOnTheRunnerOutliveSceneChangesUntilStopped) {
    world.scenes.RegisterScene("Next", [](platform::Scene&) {});
    int frames = 0;
    const platform::RoutineHandle handle = RoutineRunner::StartRoutine(CountFrames(frames));
    world.Step(2);
    world.scenes.LoadScene("Next");
    world.Step(3);
    RoutineRunner::StopRoutine(handle);
    world.Step(2);
    // Two steps before the load and three after it make 5; the two after StopRoutine add none.
    EXPECT_EQ(frames, 5);
}

}  // namespace
}  // namespace VarnFramework
