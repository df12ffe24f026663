// Runs timed routines for one engine. Each routine belongs to an owner (a component); stopping
// the owner stops all of its routines, and with them the frames of the routines they await.
// Routines resume in the order they were started.
//
// Lifetime: the scheduler owns every routine frame it was given; its destructor destroys those
// still suspended. A routine stopped while it runs (it stops itself, or destroys its owner) is
// destroyed as soon as it suspends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/time/game_time.h"
#include "platform/time/routine.h"

namespace platform {

// Names one started routine; a default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct RoutineEntry {
    class RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine::Handle top;        // the routine that was started
    Routine::Handle innermost;  // the nested routine that actually waits
    Wait wait;
    std::int64_t wakeFrame = 0;  // the earliest frame it may resume in
    double wakeTime = 0;         // Seconds, SecondsRealtime: the time it resumes at
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const GameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` at once up to its first wait and keeps it until it ends.
    RoutineHandle Start(const void* owner, Routine routine);
    // Stopping a routine that has ended, or a default handle, does nothing.
    void Stop(RoutineHandle handle);
    void StopOwner(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    // Called by the engine's frame: after Update, and after LateUpdate.
    void RunFrame();
    void RunEndOfFrame();

    // Used by the waits when a routine suspends.
    void Suspend(RoutineEntry& entry, const Wait& wait);
    const GameTime& time() const { return time_; }

  private:
    enum class Phase { Outside, Frame, EndOfFrame };

    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    bool IsDue(const RoutineEntry& entry, Phase phase) const;
    void RunPhase(Phase phase);

    const GameTime& time_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::uint64_t nextId_ = 1;
    Phase phase_ = Phase::Outside;
};

}  // namespace platform
