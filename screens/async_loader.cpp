#include "screens/async_loader.h"

#include "framework/routine_runner.h"

namespace VarnFramework::AsyncLoader {

void ShowAsyncLoaderCommand::Execute() {
    windowFactory->CreateWindow<AsyncLoaderWindow>().Show(0);
    Retain();
    if (!RoutineRunner::StartRoutine(HideLater()))
        Release();
}

platform::Routine ShowAsyncLoaderCommand::HideLater() {
    co_await platform::WaitSeconds(SAFETY_NET_SECONDS);
    hideAsyncLoader->Dispatch();
    Release();
}

void AsyncLoaderModule::MapBindings() {
    BindSignalToCommand<Gameplay::ShowAsyncLoaderSignal, ShowAsyncLoaderCommand>();
    BindSignalToCommand<Gameplay::HideAsyncLoaderSignal, HideAsyncLoaderCommand>();
}

}  // namespace VarnFramework::AsyncLoader
