// The engine of one run: the clock, scenes, routines, delayed calls, tweens, input and the
// main-thread task queue, stepped together one frame at a time. Nothing moves outside Step:
// given the same scenes, inputs and steps, the same frames come out.
//
// One frame, Step(seconds):
//   1. the clock advances (game time by seconds × time scale);
//   2. tasks posted to the main thread run; queued input is dispatched;
//   3. Start of components that have not started, then Update of every component;
//   4. routines waiting for the next frame, for seconds or for a condition; delayed calls;
//   5. tweens advance;
//   6. LateUpdate of every component;
//   7. routines waiting for the end of the frame;
//   8. pending destroys;
//   9. the renderer, if one is set, draws the frame;
//  10. pending scene loads (so a loaded scene is first drawn at the end of its own first frame).
//
// Lifetime: at most one engine exists at a time, reachable through Engine::Current() for code
// that has no object at hand (scene singletons, the shared routine runner). Destroying the engine
// is quitting the application: OnApplicationQuit reaches every component, then every object is
// destroyed (OnDisable and OnDestroy run) before the rest of the engine.
#pragma once

#include "platform/engine/main_thread_queue.h"
#include "platform/input/event_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/delayed_calls.h"
#include "platform/time/game_time.h"
#include "platform/time/routine_scheduler.h"
#include "platform/tween/tween_manager.h"

namespace platform {

// Drawing plugs in here; headless runs without one.
class IFrameRenderer {
  public:
    virtual ~IFrameRenderer() = default;
    virtual void RenderFrame() = 0;
};

class Engine {
  public:
    // Throws std::logic_error when another engine exists.
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine that exists now; throws std::logic_error when there is none.
    static Engine& Current();
    static bool Exists();

    // Runs one frame `seconds` after the previous one. Calling it from inside a frame is refused
    // with an error line.
    void Step(double seconds);
    // One frame at the target frame rate.
    void StepAtTargetRate() { Step(1.0 / time_.targetFrameRate()); }

    GameTime& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    TweenManager& tweens() { return tweens_; }
    SceneManager& scenes() { return scenes_; }
    EventSystem& input() { return input_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // Borrowed; null draws nothing.
    void SetRenderer(IFrameRenderer* renderer) { renderer_ = renderer; }
    IFrameRenderer* renderer() const { return renderer_; }

    // Asks the run loop to end after the current frame, as closing the window does: the loop
    // returns, and the engine's end (see above) then writes what is pending. No way back.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    // Makes this the current engine for as long as any of its parts exist.
    class Registration {
      public:
        explicit Registration(Engine* engine);
        ~Registration();
    };

    // Declared in dependency order: the scenes go first, while the rest still stands.
    Registration registration_{this};
    GameTime time_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_{time_};
    DelayedCalls delayedCalls_{time_};
    TweenManager tweens_{time_};
    SceneManager scenes_{time_, routines_, delayedCalls_};
    EventSystem input_{scenes_};
    IFrameRenderer* renderer_ = nullptr;
    bool stepping_ = false;
    bool quitRequested_ = false;
};

}  // namespace platform
