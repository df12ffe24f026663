// Delayed calls by name, as components schedule them with `Invoke("UnlockTeleportAudioSource",
// 0.2f, ...)`: each call belongs to an owner and a name, so the owner can cancel it by name. A
// call is made in the first frame, after at least one frame, in which game time has advanced by
// its delay; calls due in the same frame are made in the order they were scheduled.
//
// Lifetime: the calls are kept until made or cancelled; the owner cancels its calls when it is
// destroyed (deactivating the owner does not cancel them).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/game_time.h"

namespace platform {

class DelayedCalls {
  public:
    explicit DelayedCalls(const GameTime& time) : time_(time) {}

    void Invoke(const void* owner, std::string name, float delaySeconds,
                std::function<void()> call);
    void Cancel(const void* owner, std::string_view name);
    void CancelOwner(const void* owner);
    bool IsInvoking(const void* owner, std::string_view name) const;

    // Called by the engine's frame, where routines run.
    void RunDue();

  private:
    struct Call {
        const void* owner;
        std::string name;
        std::int64_t earliestFrame;
        double dueTime;
        std::function<void()> call;
    };

    const GameTime& time_;
    std::vector<Call> calls_;
};

}  // namespace platform
