/*
 * Keeps scheduled calls in one list, in schedule order, and makes them from there. Invoke appends
 * an entry, the cancel methods only empty an entry's function, and RunDue makes what is due and is
 * the one place that erases entries.
 */
#include "platform/time/delayed_calls.h"

#include <algorithm>
#include <utility>

#include "core/log.h"

namespace platform {

void DelayedCalls::Invoke(const void* owner, std::string name, float delaySeconds,
                          std::function<void()> call) {
    if (!call) {
        LogError("[Time] Invoke of '" + name + "' was given no function to call.");
        return;
    }
    // Written as a negated comparison so that NaN, for which `>=` is false, is also turned into 0.
    if (!(delaySeconds >= 0)) {
        LogWarning("[Time] Invoke of '" + name + "' needs a delay of at least 0 s, got " +
                   std::to_string(delaySeconds) + "; it is called in the next frame.");
        delaySeconds = 0;
    }
    calls_.push_back({owner, std::move(name), time_.frameCount() + 1, time_.time() + delaySeconds,
                      std::move(call)});
}

// Matching entries are emptied, not erased, because a call made by RunDue may cancel others while
// RunDue walks the list by index.
void DelayedCalls::Cancel(const void* owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner == owner && call.name == name)
            call.call = nullptr;
    }
}

void DelayedCalls::CancelOwner(const void* owner) {
    for (Call& call : calls_) {
        if (call.owner == owner)
            call.call = nullptr;
    }
}

bool DelayedCalls::IsInvoking(const void* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.owner == owner && call.name == name && call.call;
    });
}

void DelayedCalls::RunDue() {
    // Calls scheduled by the calls made here wait at least until the next frame.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        if (!call.call || time_.frameCount() < call.earliestFrame ||
            time_.time() + GameTime::EPSILON < call.dueTime)
            continue;
        // Moved out before it runs: the function may use Invoke, and a growing vector would leave
        // `call` dangling.
        auto function = std::exchange(call.call, nullptr);
        function();
    }
    std::erase_if(calls_, [](const Call& call) { return !call.call; });
}

}  // namespace platform
