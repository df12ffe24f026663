/*
 * Shows the loader window and retains the command until that window is hidden, or until
 * SAFETY_NET_SECONDS have passed and the command dispatches the hide itself. Each way ends in one
 * Release: the routine drops the listener before its own hide, and a hide from elsewhere stops the
 * routine.
 */
#include "screens/async_loader.h"

#include "framework/routine_runner.h"

namespace VarnFramework::AsyncLoader {

void ShowAsyncLoaderCommand::Execute() {
    const auto window = windowFactory->CreateWindow<AsyncLoaderWindow>();
    overlay = window.Instance();
    window.Show(0);
    Retain();
    safetyNet = RoutineRunner::StartRoutine(HideLater());
    // Without the routine nothing would limit the wait, so the command ends here.
    if (!safetyNet) {
        Release();
        return;
    }
    overlayGone = windowHidden->Connect<&ShowAsyncLoaderCommand::OnWindowHidden>(this);
}

platform::Routine ShowAsyncLoaderCommand::HideLater() {
    co_await platform::WaitSeconds(SAFETY_NET_SECONDS);
    // The hide below is this net's own doing: no need to hear of it.
    overlayGone = {};
    hideAsyncLoader->Dispatch();
    Release();
}

void ShowAsyncLoaderCommand::OnWindowHidden(Windows::Window* window) {
    // Another window's hiding must not end the wait.
    if (window != overlay)
        return;
    RoutineRunner::StopRoutine(safetyNet);
    Release();
}

void AsyncLoaderModule::MapBindings() {
    BindSignalToCommand<Gameplay::ShowAsyncLoaderSignal, ShowAsyncLoaderCommand>();
    BindSignalToCommand<Gameplay::HideAsyncLoaderSignal, HideAsyncLoaderCommand>();
}

}  // namespace VarnFramework::AsyncLoader
