/*
 * Collects tasks from any thread under a mutex and runs them in batches on the thread that calls
 * RunPending.
 */
#include "platform/engine/main_thread_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "core/log.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) {
        LogError("[Engine] An empty task was posted to the main thread; it is dropped.");
        return;
    }
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(mutex_);
        // Emptying the shared list here lets the tasks run without the lock, so a task may itself
        // call Post without deadlocking.
        tasks.swap(tasks_);
    }
    for (auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            LogError(std::string("[Engine] A task posted to the main thread failed: ") + e.what());
        }
    }
}

}  // namespace platform
