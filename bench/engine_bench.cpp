// The engine's frame at the load the game reserves for: 500 tweens and 150 sequences playing
// with 200 components updating; and what a routine wait costs.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_driver.h"

namespace platform {
namespace {

constexpr int COMPONENTS = 200;
constexpr int SEQUENCES = 150;
constexpr int NESTED_PER_SEQUENCE = 2;
constexpr int TWEENS = 500;  // standalone ones plus those inside the sequences

class Spinner : public Component {
  public:
    void Update() override {
        transform().SetLocalRotation(transform().localRotation() + time().deltaTime() * 90);
    }
};

void BM_FrameAtReservedLoad(benchmark::State& state) {
    HeadlessDriver driver;
    Engine& engine = driver.engine();
    engine.tweens().SetCapacity(TWEENS, SEQUENCES);
    SceneManager& scenes = engine.scenes();
    for (int i = 0; i < COMPONENTS; ++i)
        scenes.CreateGameObject("spinner").AddComponent<Spinner>();
    for (int i = 0; i < TWEENS - SEQUENCES * NESTED_PER_SEQUENCE; ++i) {
        Transform& t = scenes.CreateGameObject("tweened").transform();
        engine.tweens()
            .Move(t, {1, 2, 0}, 0.5f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < SEQUENCES; ++i) {
        Transform& t = scenes.CreateGameObject("sequenced").transform();
        engine.tweens()
            .CreateSequence()
            .Append(engine.tweens().Scale(t, 0.75f, 0.65f).SetEase(Ease::OutCubic))
            .Append(engine.tweens().Scale(t, 1.0f, 0.65f).SetEase(Ease::InCubic))
            .SetLoops(-1);
    }
    for (auto _ : state)
        engine.Step(HeadlessDriver::FRAME_SECONDS);
    state.counters["playing"] = engine.tweens().playingCount();
}
BENCHMARK(BM_FrameAtReservedLoad);

class Waiter : public Component {
  public:
    explicit Waiter(bool resumeEveryFrame) : resumeEveryFrame_(resumeEveryFrame) {}
    void Start() override { StartRoutine(Wait()); }

  private:
    Routine Wait() {
        for (;;) {
            if (resumeEveryFrame_)
                co_await NextFrame();
            else
                co_await WaitSeconds(1000);
        }
    }
    bool resumeEveryFrame_;
};

// Per frame: `range(0)` routines each resumed from a wait and suspended again (the counter
// gives the cost of one wait), or kept waiting (the cost of checking a pending wait).
void RoutineWaits(benchmark::State& state, bool resume) {
    HeadlessDriver driver;
    const int routines = static_cast<int>(state.range(0));
    for (int i = 0; i < routines; ++i)
        driver.scenes().CreateGameObject("waiter").AddComponent<Waiter>(resume);
    driver.StepFrames(1);
    for (auto _ : state)
        driver.engine().Step(HeadlessDriver::FRAME_SECONDS);
    state.SetItemsProcessed(state.iterations() * routines);
}

void BM_RoutineWaitResumed(benchmark::State& state) {
    RoutineWaits(state, true);
}
void BM_RoutineWaitPending(benchmark::State& state) {
    RoutineWaits(state, false);
}
BENCHMARK(BM_RoutineWaitResumed)->Arg(100)->Arg(1000);
BENCHMARK(BM_RoutineWaitPending)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace platform
