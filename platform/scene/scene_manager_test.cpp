/*
 * Checks the lifecycle and loading rules, mostly by comparing whole hook logs, so that a missing,
 * extra or misplaced hook fails a test. Probe components write the hooks they receive to a log,
 * and world.Step() plays one frame. Components added to active objects outside a build wake at
 * once, which is why several tests clear the log after their setup. SceneLoading registers three
 * scenes, each with one root object that carries a Probe; none of them is loaded until a test
 * asks.
 */
#include "platform/scene/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "platform/scene/test_frames.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every hook it receives, with its object's name, to a shared log.
class Probe : public Component {
  public:
    // Per-frame hooks are left out unless asked for, so tests that step many frames get a short
    // log.
    explicit Probe(std::vector<std::string>& log, bool perFrame = false)
        : log_(log), perFrame_(perFrame) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        if (perFrame_)
            Write("Update");
    }
    void LateUpdate() override {
        if (perFrame_)
            Write("LateUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus" : "NoFocus"); }

  private:
    // The name is still readable in OnDestroy, because DestroyImmediate frees nothing until those
    // hooks have run.
    void Write(const char* hook) { log_.push_back(gameObject().name() + "." + hook); }
    std::vector<std::string>& log_;
    bool perFrame_;
};

class SceneLifecycle : public ::testing::Test {
  protected:
    std::vector<std::string> log;  // outlives the world, whose teardown still logs
    TestFrames world;
};

TEST_F(SceneLifecycle, HooksRunInLifecycleOrderAcrossTheFirstFrames) {
    GameObject& object = world.scenes.CreateGameObject("A");
    object.AddComponent<Probe>(log, true);
    EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable"));
    log.clear();
    // The first frame adds Start before its Update; the second has only the two per-frame hooks.
    world.Step();
    world.Step();
    EXPECT_THAT(log,
                ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(SceneLifecycle, ATemplateCopyAwakesOnlyAfterItIsWholeAndInactivePartsWait) {
    // Awake of the root sees the child's component already there.
    struct Root : Component {
        bool sawChild = false;
        void Awake() override {
            sawChild = transform().GetChild(0).gameObject().GetComponent<Probe>();
        }
    };
    const ObjectTemplate tile{
        "Tile", [&](GameObject& root) {
            Root& r = root.AddComponent<Root>();
            (void)r;
            GameObject& child = root.manager().CreateGameObject("Fill", &root.transform());
            child.AddComponent<Probe>(log);
            GameObject& hidden = root.manager().CreateGameObject("Hidden", &root.transform());
            // Deactivated before it gets its Probe, so the end of the build finds it inactive and
            // Awake waits for SetActive(true) below.
            hidden.SetActive(false);
            hidden.AddComponent<Probe>(log);
            EXPECT_THAT(log, IsEmpty()) << "nothing wakes while the copy is built";
        }};
    GameObject& copy = world.scenes.Instantiate(tile);
    EXPECT_EQ(copy.name(), "Tile");
    EXPECT_TRUE(copy.GetComponent<Root>()->sawChild);
    EXPECT_THAT(log, ElementsAre("Fill.Awake", "Fill.OnEnable"));

    log.clear();
    copy.transform().Find("Hidden")->gameObject().SetActive(true);
    EXPECT_THAT(log, ElementsAre("Hidden.Awake", "Hidden.OnEnable"));
}

TEST_F(SceneLifecycle, ActivationFollowsTheParentsAndStartWaitsForTheFirstActiveFrame) {
    GameObject& parent = world.scenes.CreateGameObject("P");
    GameObject& child = world.scenes.CreateGameObject("C", &parent.transform());
    Probe& probe = child.AddComponent<Probe>(log, true);
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    world.Step();  // inactive: no Start, no Update
    // With the parent inactive this changes only a flag. The parent then wakes to a disabled
    // component, so the next frame brings no hook, and Start waits until SetEnabled(true) queues
    // it again.
    probe.SetEnabled(false);
    parent.SetActive(true);  // active but the component is disabled
    world.Step();
    probe.SetEnabled(true);
    world.Step();
    EXPECT_THAT(log, ElementsAre("C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable", "C.Start",
                                 "C.Update", "C.LateUpdate"));
}

TEST_F(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameOrItsDelay) {
    GameObject& now = world.scenes.CreateGameObject("Now");
    GameObject& later = world.scenes.CreateGameObject("Later");
    // The child's Probe is added first, so its Start comes first. OnDisable and OnDestroy follow
    // the hierarchy instead, parent before child.
    world.scenes.CreateGameObject("Child", &now.transform()).AddComponent<Probe>(log);
    now.AddComponent<Probe>(log);
    Ref<GameObject> nowRef(now);
    Ref<GameObject> laterRef(later);
    Ref<Transform> laterTransform(later.transform());
    log.clear();

    world.scenes.Destroy(now);
    world.scenes.Destroy(later, 0.5f);
    EXPECT_TRUE(nowRef.IsAlive()) << "alive until the end of the frame";
    world.Step();
    EXPECT_FALSE(nowRef.IsAlive());
    EXPECT_THAT(log, ElementsAre("Child.Start", "Now.Start", "Now.OnDisable", "Child.OnDisable",
                                 "Now.OnDestroy", "Child.OnDestroy"));
    // Frame 1 has run, and these 28 steps reach frame 29, at 29/60 s or about 0.483 s, which is
    // short of the delay.
    for (int frame = 2; frame < 30; ++frame)
        world.Step();
    EXPECT_TRUE(laterRef.IsAlive());
    world.Step();  // frame 30: 0.5 s
    EXPECT_FALSE(laterRef.IsAlive());
    EXPECT_EQ(laterRef.Get(), nullptr);
    // Get() gives null for a dead object, while the arrow operator throws, so a late use does not
    // go unnoticed.
    EXPECT_THROW(laterRef->name(), std::logic_error);
    EXPECT_FALSE(laterTransform.IsAlive()) << "a transform lives as long as its object";
}

// Counts the frames its routine has seen and its delayed calls.
class Ticker : public Component {
  public:
    int ticks = 0;
    int calls = 0;
    void Awake() override {
        StartRoutine(Tick());
        Invoke("Call", 0.1f, [this] { ++calls; });
    }
    Routine Tick() {
        // Has no end of its own and runs until it is stopped. Waiting comes before counting, so
        // the start itself is not a tick.
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

TEST_F(SceneLifecycle, DeactivationStopsRoutinesButNotDelayedCallsAndDestroyEndsBoth) {
    GameObject& object = world.scenes.CreateGameObject("T");
    Ticker& ticker = object.AddComponent<Ticker>();
    world.Step();
    object.SetActive(false);
    // Eleven frames in all, about 0.18 s, pass the 0.1 s of the delayed call. The routine keeps
    // the one tick it had before deactivation.
    for (int i = 0; i < 10; ++i)
        world.Step();
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_EQ(ticker.calls, 1) << "delayed calls run on inactive objects";

    // Awake does not run again, so the routine and the call are started by hand. A running count
    // of 1 shows that the earlier routine was stopped, not paused.
    object.SetActive(true);
    ticker.Invoke("Call", 0.1f, [&] { ++ticker.calls; });
    EXPECT_FALSE(ticker.StartRoutine(ticker.Tick()) == RoutineHandle{});
    EXPECT_EQ(world.routines.runningCount(), 1u);
    world.scenes.DestroyImmediate(object);
    EXPECT_EQ(world.routines.runningCount(), 0u);
    for (int i = 0; i < 10; ++i)
        world.Step();
    EXPECT_FALSE(world.calls.IsInvoking(&ticker, "Call"));
}

TEST_F(SceneLifecycle, StartingARoutineOnAnInactiveObjectIsRefused) {
    GameObject& object = world.scenes.CreateGameObject("Sleeping");
    Ticker& ticker = object.AddComponent<Ticker>();
    object.SetActive(false);
    std::string line;
    // The earlier sink is put back before the checks, so the capture covers only the refused call
    // and later log lines do not reach a local variable.
    const LogSink previous = SetLogSink([&](LogLevel, std::string_view text) { line = text; });
    const RoutineHandle handle = ticker.StartRoutine(ticker.Tick());
    SetLogSink(previous);
    EXPECT_FALSE(handle);
    EXPECT_EQ(line, "[Routine] Cannot start a routine on 'Sleeping': the object is inactive.");
}

TEST_F(SceneLifecycle, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("no level set"); }
    };
    // Bad comes before Good in creation order, so Good.Update in the log shows that the loop went
    // on after the throw.
    world.scenes.CreateGameObject("Bad").AddComponent<Faulty>();
    world.scenes.CreateGameObject("Good").AddComponent<Probe>(log, true);
    std::vector<std::string> lines;
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    world.Step();
    SetLogSink(previous);
    EXPECT_THAT(lines, ElementsAre("[Scene] Update of a component on 'Bad' failed: no level set"));
    EXPECT_THAT(log, ::testing::Contains("Good.Update"));
}

TEST_F(SceneLifecycle, FocusReachesEveryActiveEnabledComponent) {
    world.scenes.CreateGameObject("On").AddComponent<Probe>(log);
    GameObject& off = world.scenes.CreateGameObject("Off");
    off.AddComponent<Probe>(log);
    off.SetActive(false);
    // No frame has run, so the component on 'On' has not had its Start and still hears of the
    // focus change.
    log.clear();
    world.scenes.SendApplicationFocus(false);
    EXPECT_THAT(log, ElementsAre("On.NoFocus"));
}

class SceneLoading : public SceneLifecycle {
  protected:
    void SetUp() override {
        for (const char* name : {"Menu", "Gameplay", "Overlay"}) {
            // The name is captured by value; it points to a string literal, which outlasts the
            // builder.
            world.scenes.RegisterScene(name, [this, name](Scene& scene) {
                scene.CreateGameObject(std::string(name) + " root").AddComponent<Probe>(log);
            });
        }
    }
};

TEST_F(SceneLoading, SingleReplacesEverythingButKeptObjectsAndAdditiveAdds) {
    world.scenes.LoadScene("Menu");
    // It has no parent and no builder is running, so it starts in Menu and would go with it if not
    // kept.
    GameObject& runner = world.scenes.CreateGameObject("Runner");
    runner.AddComponent<Probe>(log);
    world.scenes.DontDestroyOnLoad(runner);
    world.scenes.LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(world.scenes.GetActiveScene().name(), "Menu");
    log.clear();

    // Outside a frame the load happens at once, with no Step. The old scenes are emptied in load
    // order before the first new object wakes.
    world.scenes.LoadScene("Gameplay");
    EXPECT_THAT(log, ElementsAre("Menu root.OnDisable", "Menu root.OnDestroy",
                                 "Overlay root.OnDisable", "Overlay root.OnDestroy",
                                 "Gameplay root.Awake", "Gameplay root.OnEnable"));
    EXPECT_EQ(world.scenes.GetActiveScene().name(), "Gameplay");
    EXPECT_EQ(world.scenes.GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(world.scenes.Find("Runner"), &runner);
    EXPECT_EQ(world.scenes.FindObjectsOfType<Probe>().size(), 2u);
}

TEST_F(SceneLoading, WhatABuilderKeepsOrExtendsOutsideItsSceneStillWakes) {
    GameObject& runner = world.scenes.CreateGameObject("Runner");
    world.scenes.DontDestroyOnLoad(runner);
    world.scenes.RegisterScene("Boot", [&](Scene& scene) {
        GameObject& kept = scene.CreateGameObject("Kept");
        kept.AddComponent<Probe>(log);
        world.scenes.DontDestroyOnLoad(kept);
        // Runner existed before the build, but gaining a component puts it in built_ after Kept,
        // which gives the order below. Waking goes by that list, not by the roots of the new
        // scene.
        runner.AddComponent<Probe>(log);
    });
    world.scenes.LoadScene("Boot");
    EXPECT_THAT(log, ElementsAre("Kept.Awake", "Kept.OnEnable", "Runner.Awake", "Runner.OnEnable"));
    EXPECT_EQ(&world.scenes.Find("Kept")->scene(),
              world.scenes.GetSceneByName("DontDestroyOnLoad"));
}

TEST_F(SceneLoading, DuringAFrameALoadWaitsForTheFrameEndAndAsyncForTheNextOne) {
    struct Loader : Component {
        AsyncOperation operation;
        void Start() override {
            scenes().LoadScene("Menu");
            operation = scenes().LoadSceneAsync("Gameplay", LoadSceneMode::Additive);
        }
    };
    GameObject& holder = world.scenes.CreateGameObject("Loader");
    Loader& loader = holder.AddComponent<Loader>();
    // Kept, since the single-mode load of Menu would otherwise destroy the loader whose operation
    // is read afterwards.
    world.scenes.DontDestroyOnLoad(holder);
    // The frame is played by hand to look between RunStart and EndFrame. Asked for in frame n,
    // Menu is due at the end of n and Gameplay at the end of n + 1.
    world.scenes.BeginFrame();
    world.time.Advance(1.0 / 60);
    world.scenes.RunStart();
    EXPECT_EQ(world.scenes.GetSceneByName("Menu"), nullptr);
    world.scenes.EndFrame();
    EXPECT_NE(world.scenes.GetSceneByName("Menu"), nullptr);
    EXPECT_FALSE(loader.operation.isDone());
    world.Step();
    EXPECT_TRUE(loader.operation.isDone());
    EXPECT_NE(world.scenes.GetSceneByName("Gameplay"), nullptr);
}

TEST_F(SceneLoading, ALoadAskedForByABuilderWaitsForTheFrameEnd) {
    world.scenes.RegisterScene("Boot", [&](Scene& scene) {
        scene.CreateGameObject("Splash");
        world.scenes.LoadScene("Menu");
    });
    // Boot itself loads at once. Menu, asked for inside its builder, is queued because buildDepth_
    // is 1, and the end of the next frame replaces Boot with it.
    world.scenes.LoadScene("Boot");
    EXPECT_NE(world.scenes.Find("Splash"), nullptr);
    world.Step();
    EXPECT_EQ(world.scenes.Find("Splash"), nullptr);
    EXPECT_EQ(world.scenes.GetActiveScene().name(), "Menu");
}

TEST_F(SceneLoading, BadRequestsAreRefusedWithAClearLine) {
    world.scenes.LoadScene("Menu");
    GameObject& child = world.scenes.CreateGameObject(
        "Child", &world.scenes.CreateGameObject("Parent").transform());
    std::vector<std::string> lines;
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // A null builder leaves the name unregistered, so both loads below are refused with the same
    // line and Menu, loaded above, stays active.
    world.scenes.RegisterScene("Credits", nullptr);
    world.scenes.LoadScene("Credits");
    const AsyncOperation operation = world.scenes.LoadSceneAsync("Credits");
    world.scenes.DontDestroyOnLoad(child);
    SetLogSink(previous);
    EXPECT_THAT(lines,
                ElementsAre("[Scene] Scene 'Credits' was given no builder; it is not registered.",
                            "[Scene] Scene 'Credits' is not registered; nothing is loaded.",
                            "[Scene] Scene 'Credits' is not registered; nothing is loaded.",
                            "[Scene] DontDestroyOnLoad works on root objects only; 'Child' has "
                            "the parent 'Parent' and is not kept."));
    EXPECT_TRUE(operation.isDone()) << "nobody waits for a load that cannot happen";
    EXPECT_EQ(world.scenes.GetActiveScene().name(), "Menu");
}

TEST(SceneSearch, FindsByTypeInCreationOrderSkippingInactiveUnlessAsked) {
    std::vector<std::string> log;
    // Declared after log and so destroyed before it, as the teardown still writes to the log.
    TestFrames world;
    // Being derived from Probe, it is also found by a search for Probe.
    struct Special : Probe {
        using Probe::Probe;
    };
    Probe& first = world.scenes.CreateGameObject("1").AddComponent<Probe>(log);
    GameObject& hidden = world.scenes.CreateGameObject("2");
    Special& second = hidden.AddComponent<Special>(log);
    hidden.SetActive(false);
    Special& third = world.scenes.CreateGameObject("3").AddComponent<Special>(log);
    EXPECT_THAT(world.scenes.FindObjectsOfType<Probe>(), ElementsAre(&first, &third));
    EXPECT_THAT(world.scenes.FindObjectsOfType<Special>(true), ElementsAre(&second, &third));
    EXPECT_EQ(world.scenes.FindObjectOfType<Special>(), &third);
    EXPECT_EQ(world.scenes.Find("2"), nullptr);
    // The object itself is inactive, so even its own component is passed over unless asked for.
    EXPECT_EQ(hidden.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Probe>(true), &second);
}

}  // namespace
}  // namespace platform
