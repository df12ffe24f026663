/*
 * Pins down the order of stages within Engine::Step and the engine's lifetime. Small components, a
 * routine, a tween and a renderer all append to one log, and the tests compare that log with the
 * expected sequence. The log is declared before the engine in these tests, because destroying the
 * engine still calls OnDestroy, which may write to it. Other tests cover posted tasks, the single
 * current engine, quitting and repeatable frames.
 */
#include "platform/engine/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

// Logs each stage of the frame it takes part in.
class Stages : public Component {
  public:
    explicit Stages(std::vector<std::string>& log) : log_(log) {}
    // Sets up the later stages from the first frame: neither the routine's wait nor the tween logs
    // anything until the second frame, as the first-frame test below shows.
    void Start() override {
        log_.push_back("Start");
        StartRoutine(Waits());
        engine().tweens().To<float>(
            *this, [this] { return value_; },
            [this](float v) {
                // The setter both stores and logs, so a "tween" entry marks a moment at which the
                // tween manager wrote the value.
                value_ = v;
                log_.push_back("tween");
            },
            1, 1);
    }
    void Update() override { log_.push_back(gameObject().name() + ".Update"); }
    void LateUpdate() override { log_.push_back(gameObject().name() + ".LateUpdate"); }
    void OnDestroy() override { log_.push_back("OnDestroy"); }

  private:
    static Engine& engine() { return Engine::Current(); }
    // Resumes twice within one frame, once after Update and once after the last LateUpdate. The
    // destroy it then asks for is carried out later in that same frame, before rendering, which is
    // why OnDestroy comes between "end of frame" and "render".
    Routine Waits() {
        co_await NextFrame();
        log_.push_back("next frame");
        co_await EndOfFrame();
        log_.push_back("end of frame");
        engine().scenes().Destroy(gameObject());
    }
    std::vector<std::string>& log_;
    float value_ = 0;
};

// Sits on a second object created after the first, so its entry shows that the end-of-frame
// routines wait for every LateUpdate and not just for that of their own object.
class Later : public Component {
  public:
    explicit Later(std::vector<std::string>& log) : log_(log) {}
    void LateUpdate() override { log_.push_back("later.LateUpdate"); }

  private:
    std::vector<std::string>& log_;
};

struct Recorder : IFrameRenderer {
    std::vector<std::string>& log;
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    void RenderFrame() override { log.push_back("render"); }
};

TEST(EngineFrame, RunsItsStagesInOrderWithEndOfFrameAfterEveryLateUpdate) {
    std::vector<std::string> log;
    Engine engine;
    Recorder recorder(log);
    engine.SetRenderer(&recorder);
    engine.scenes().CreateGameObject("a").AddComponent<Stages>(log);
    engine.scenes().CreateGameObject("b").AddComponent<Later>(log);
    engine.mainThread().Post([&] { log.push_back("posted"); });
    engine.Step(1.0 / 60);
    // Drops the first frame, with its posted task and Start, so that only the second frame, in
    // which the routine and the tween take part, is compared.
    log.clear();
    engine.Step(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("a.Update", "next frame", "tween", "a.LateUpdate",
                                 "later.LateUpdate", "end of frame", "OnDestroy", "render"));
}

// A component that says what it has been through, and asks for the next scene on its first frame.
class Loader : public Component {
  public:
    Loader(std::vector<std::string>& log, std::string next) : log_(log), next_(std::move(next)) {}
    void Awake() override { log_.push_back(gameObject().name() + ".Awake"); }
    void Start() override { log_.push_back(gameObject().name() + ".Start"); }
    void Update() override {
        log_.push_back(gameObject().name() + ".Update");
        // The exchange empties next_ as it hands the name over, so the scene is requested once,
        // however many more frames this component updates. An empty name asks for nothing, which
        // is how the second scene ends the chain.
        if (!next_.empty())
            Engine::Current().scenes().LoadScene(std::exchange(next_, {}));
    }

  private:
    std::vector<std::string>& log_;
    std::string next_;
};

// The frame that asks for a scene still draws the scene it ran; the new scene is drawn only once
// its components have started and updated, so its first picture is never a half-built one.
TEST(EngineFrame, ASceneLoadedDuringAFrameIsFirstDrawnAfterItsFirstFrame) {
    std::vector<std::string> log;
    Engine engine;
    Recorder recorder(log);
    engine.SetRenderer(&recorder);
    engine.scenes().RegisterScene("first", [&](Scene&) {
        engine.scenes().CreateGameObject("first").AddComponent<Loader>(log, "second");
    });
    engine.scenes().RegisterScene("second", [&](Scene&) {
        engine.scenes().CreateGameObject("second").AddComponent<Loader>(log, "");
    });
    // Called outside a frame, this builds the scene at once, so "first.Awake" is logged before any
    // step. The load requested inside the first step waits until after "render", so "second.Awake"
    // follows it.
    engine.scenes().LoadScene("first");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("first.Awake", "first.Start", "first.Update", "render",
                                 "second.Awake", "second.Start", "second.Update", "render"));
}

// No "next frame" or "tween" entry is expected: work begun in Start does not advance in the frame
// that began it.
TEST(EngineFrame, FirstFrameStartsComponentsAfterPostedTasks) {
    std::vector<std::string> log;
    Engine engine;
    engine.scenes().CreateGameObject("a").AddComponent<Stages>(log);
    engine.mainThread().Post([&] { log.push_back("posted"); });
    engine.Step(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("posted", "Start", "a.Update", "a.LateUpdate"));
}

TEST(EngineFrame, TasksPostedFromOtherThreadsRunOnTheNextStepInOrder) {
    Engine engine;
    std::vector<int> seen;
    // Only the posting happens on the worker. The tasks themselves run inside Step on the test's
    // thread, so seen needs no lock.
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            engine.mainThread().Post([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs outside Step";
    engine.Step(1.0 / 60);
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(EngineFrame, OneEngineAtATimeIsReachableAsCurrent) {
    EXPECT_FALSE(Engine::Exists());
    EXPECT_THROW(Engine::Current(), std::logic_error);
    {
        Engine engine;
        EXPECT_EQ(&Engine::Current(), &engine);
        // Registration is the engine's first member and throws from its constructor, so neither
        // its destructor nor ~Engine runs for the refused engine. That is what leaves the current
        // pointer on the first one.
        EXPECT_THROW(Engine second, std::logic_error);
        EXPECT_EQ(&Engine::Current(), &engine) << "a refused engine leaves the first in place";
    }
    EXPECT_FALSE(Engine::Exists());
}

TEST(EngineFrame, QuittingTellsEveryComponentBeforeAnythingIsDestroyed) {
    struct Quitter : Component {
        std::vector<std::string>* log = nullptr;
        void OnApplicationQuit() override { log->push_back(gameObject().name() + " quits"); }
        void OnDestroy() override { log->push_back(gameObject().name() + " destroyed"); }
    };
    std::vector<std::string> log;
    {
        Engine engine;
        for (const char* name : {"a", "b"})
            engine.scenes().CreateGameObject(name).AddComponent<Quitter>().log = &log;
    }
    // Quitting is a full pass over both objects before the first destroy. ~Engine sends it from
    // its body, while all its members still exist.
    EXPECT_THAT(log, ElementsAre("a quits", "b quits", "a destroyed", "b destroyed"));
}

TEST(EngineFrame, SameInputsAndStepsGiveTheSameFrames) {
    auto run = [] {
        Engine engine;
        Transform& t = engine.scenes().CreateGameObject("t").transform();
        // Three loops of 0.37 s take 1.11 s, about 67 of the 80 frames, so the run covers the
        // turns and some frames at rest. A loop lasts 22.2 frames, so the turns fall between
        // frames.
        engine.tweens()
            .Move(t, {3, 1, 0}, 0.37f)
            .SetEase(Ease::OutBack)
            .SetLoops(3, LoopType::Yoyo);
        std::vector<float> xs;
        for (int i = 0; i < 80; ++i) {
            engine.Step(1.0 / 60);
            xs.push_back(t.position().x);
        }
        return xs;
    };
    // Compared exactly, with no tolerance. Each run destroys its engine before returning, as the
    // next one could not be created otherwise.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace platform
