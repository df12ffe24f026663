/*
 * Links coroutine frames into a chain that the scheduler handles as one routine. Awaiting a nested
 * routine gives it the awaiter's entry and makes it the innermost frame; when it ends, the awaiter
 * becomes innermost again and goes on. Waits suspend that shared entry, so it must be set before a
 * routine's body runs.
 */
#include "platform/time/routine.h"

#include <string>
#include <utility>

#include "core/log.h"
#include "platform/time/routine_scheduler.h"

namespace platform {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // Without a continuation this is the routine that was started. The no-op handle returns
    // control to whoever resumed the chain, and the frame stays suspended at its end, so its
    // exception can still be read.
    if (!promise.continuation)
        return coro::noop_coroutine();
    promise.entry->innermost = promise.continuation;
    return promise.continuation;
}

coro::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    RoutineEntry* entry = awaiting.promise().entry;
    nested.promise().entry = entry;
    nested.promise().continuation = awaiting;
    entry->innermost = nested;
    // Routines begin suspended, so returning the handle runs the nested body from its first line,
    // without going through the scheduler.
    return nested;
}

void Routine::NestedAwaiter::await_resume() const {
    if (nested && nested.promise().exception)
        std::rethrow_exception(nested.promise().exception);
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

Routine::Handle Routine::Release() noexcept {
    return std::exchange(handle_, {});
}

bool Wait::await_ready() const {
    // Other kinds suspend even when the time is 0, which is why a wait of 0 s costs one frame.
    return kind == Kind::Until && predicate();
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RoutineEntry* entry = waiting.promise().entry;
    entry->scheduler->Suspend(*entry, *this);
}

namespace {

float CheckedSeconds(const char* wait, float seconds) {
    // NaN fails this comparison too and is taken as 0.
    if (seconds >= 0)
        return seconds;
    LogWarning(std::string("[Routine] ") + wait + " needs a time of at least 0 s, got " +
               std::to_string(seconds) + "; it waits one frame.");
    return 0;
}

}  // namespace

Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, CheckedSeconds("WaitSeconds", seconds), {}};
}

Wait WaitSecondsRealtime(float seconds) {
    return {Wait::Kind::SecondsRealtime, CheckedSeconds("WaitSecondsRealtime", seconds), {}};
}

Wait NextFrame() {
    return {Wait::Kind::NextFrame, 0, {}};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}

Wait WaitUntil(std::function<bool()> predicate) {
    return {Wait::Kind::Until, 0, std::move(predicate)};
}

}  // namespace platform
