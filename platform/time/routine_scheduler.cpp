/*
 * Drives started routines from wait to wait. Start runs a routine up to its first wait, which
 * calls Suspend to store when it may go on; each phase then checks the entries in start order and
 * resumes those that are due. A finished or stopped routine loses its frame at once where
 * possible, while its entry stays in the list until the end of a phase.
 */
#include "platform/time/routine_scheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log.h"

namespace platform {

namespace {

void LogRoutineError(const std::exception_ptr& error) {
    try {
        // Rethrowing is the way to get at the type behind an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogError(std::string("[Routine] A routine ended on an error: ") + e.what());
    } catch (...) {
        LogError("[Routine] A routine ended on an error that is not a std::exception.");
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        // Destroying the top frame is enough: a nested frame belongs to a Routine object held in
        // the frame that awaits it.
        if (entry->top)
            entry->top.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        LogError("[Routine] Cannot start a routine that was already started or moved from.");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->id = nextId_++;
    entry->owner = owner;
    entry->top = entry->innermost = handle;
    // Must be set before Resume, because the first wait finds the scheduler through it.
    handle.promise().entry = entry.get();
    // The list holds pointers, so this reference stays valid when the routine starts others and
    // the vector grows.
    RoutineEntry& started = *entries_.emplace_back(std::move(entry));
    Resume(started);
    return {started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id == handle.id && entry->top) {
            entry->stopped = true;
            // A coroutine that is executing must not be destroyed. It is only marked here, and
            // Resume finishes it once control comes back.
            if (!entry->running)
                Finish(*entry);
            return;
        }
    }
}

void RoutineScheduler::StopOwner(const void* owner) {
    for (auto& entry : entries_) {
        if (entry->owner == owner && entry->top)
            Stop({entry->id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->id == handle.id && entry->top && !entry->stopped;
    });
}

std::size_t RoutineScheduler::runningCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& entry) { return entry->top && !entry->stopped; });
}

void RoutineScheduler::RunFrame() {
    RunPhase(Phase::Frame);
}

void RoutineScheduler::RunEndOfFrame() {
    RunPhase(Phase::EndOfFrame);
}

void RoutineScheduler::Suspend(RoutineEntry& entry, const Wait& wait) {
    const std::int64_t frame = time_.frameCount();
    entry.wait = wait;
    // Keeps a routine started before this frame's RunFrame from resuming in that same frame, even
    // with a wait of 0 s.
    entry.wakeFrame = frame + 1;
    switch (wait.kind) {
        case Wait::Kind::Seconds:
            entry.wakeTime = time_.time() + wait.seconds;
            break;
        case Wait::Kind::SecondsRealtime:
            entry.wakeTime = time_.unscaledTime() + wait.seconds;
            break;
        case Wait::Kind::EndOfFrame:
            // Awaited in frame 2 outside the end phase, it wakes at the end of frame 2; awaited
            // during that end phase, at the end of frame 3.
            entry.wakeFrame = phase_ == Phase::EndOfFrame ? frame + 1 : frame;
            break;
        case Wait::Kind::NextFrame:
        case Wait::Kind::Until:
            break;
    }
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.running = true;
    // Returns when some frame of the chain waits or the top one ends. `innermost` may have changed
    // by then, so the checks below look at `top`.
    entry.innermost.resume();
    entry.running = false;
    if (entry.top.done() || entry.stopped)
        Finish(entry);
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    // Only an error that left the top routine is logged here; one from a nested routine goes to
    // its awaiter first. It has to be read before the frame is destroyed.
    if (entry.top.done() && entry.top.promise().exception)
        LogRoutineError(entry.top.promise().exception);
    entry.top.destroy();
    entry.top = entry.innermost = {};
    entry.wait = {};
    entry.stopped = true;
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry, Phase phase) const {
    if (!entry.top || entry.stopped || entry.running || time_.frameCount() < entry.wakeFrame)
        return false;
    const bool endOfFrame = entry.wait.kind == Wait::Kind::EndOfFrame;
    // End-of-frame waits are due only in the end phase, and the other kinds only in the frame
    // phase.
    if (endOfFrame != (phase == Phase::EndOfFrame))
        return false;
    switch (entry.wait.kind) {
        case Wait::Kind::Seconds:
            // 18 steps of 1/60 s may sum to just under 0.3 s; the tolerance still lets the wait
            // end in frame 18.
            return time_.time() + GameTime::EPSILON >= entry.wakeTime;
        case Wait::Kind::SecondsRealtime:
            return time_.unscaledTime() + GameTime::EPSILON >= entry.wakeTime;
        case Wait::Kind::Until:
            return entry.wait.predicate();
        case Wait::Kind::NextFrame:
        case Wait::Kind::EndOfFrame:
            return true;
    }
    return false;
}

void RoutineScheduler::RunPhase(Phase phase) {
    phase_ = phase;
    // Routines started while this phase runs have already run to their first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *entries_[i];
        if (IsDue(entry, phase))
            Resume(entry);
    }
    phase_ = Phase::Outside;
    // Erased only after the loop, since erasing earlier would shift the indexes it walks by.
    std::erase_if(entries_, [](const auto& entry) { return !entry->top; });
}

}  // namespace platform
