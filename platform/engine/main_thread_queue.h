// Work handed to the main thread: any thread may Post a task (an HTTP result, an advert event);
// the engine runs the posted tasks at the start of the next frame, in the order posted, on the
// main thread, where they may touch the scene and the game's models.
//
// Lifetime: tasks still queued when the queue is destroyed are dropped without running.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
  public:
    // Thread-safe.
    void Post(std::function<void()> task);
    // Main thread only. Tasks posted while it runs wait for the next call. An error thrown by a
    // task is logged and the others still run.
    void RunPending();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace platform
