// Timed routines: C++20 coroutines that the engine resumes frame by frame. A function returning
// `Routine` may `co_await` the waits below or another `Routine` (which then runs nested, from its
// first line at once, and the caller goes on in the frame the nested one ends).
//
// Lifetime: a `Routine` owns its coroutine frame until it is handed to a `RoutineScheduler`
// (usually through `Component::StartRoutine`), which owns it from then on and destroys it when
// the routine ends or is stopped. The waits work only inside a routine run by a scheduler.
#pragma once

#include <exception>
#include <functional>

#include "platform/time/coroutine_compat.h"

namespace platform {

struct RoutineEntry;

class Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // Resumes the awaiting routine, if any, when this one ends.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        RoutineEntry* entry = nullptr;  // the scheduled routine this frame runs in
        Handle continuation;            // the routine awaiting this one, if nested
        std::exception_ptr exception;
    };

    // Runs `nested` inside the awaiting routine; an error in it is rethrown to the awaiter.
    // Awaiting a routine that was moved from goes on at once.
    struct NestedAwaiter {
        Handle nested;
        bool await_ready() const noexcept { return !nested; }
        coro::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() const;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

    // Gives up ownership of the frame (to the scheduler).
    Handle Release() noexcept;

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a suspended routine waits for; the scheduler checks it every frame.
struct Wait {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;               // Seconds, SecondsRealtime: how long
    std::function<bool()> predicate;  // Until

    bool await_ready() const;
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame, after at least one frame, in which game time has advanced by
// `seconds` since the wait began. So 0.3 s at 60 fps wakes 18 frames later, 0 s one frame later.
Wait WaitSeconds(float seconds);
// The same in unscaled time: ignores the time scale.
Wait WaitSecondsRealtime(float seconds);
// Resumes in the next frame, where routines run (after every component's Update).
Wait NextFrame();
// Resumes at the end of the current frame, after every LateUpdate; awaited at the end of a
// frame, at the end of the next.
Wait EndOfFrame();
// Goes on at once when `predicate` holds, otherwise resumes in the first later frame in which
// it holds, checked where routines run.
Wait WaitUntil(std::function<bool()> predicate);

}  // namespace platform
