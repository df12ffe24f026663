/*
 * Registers the overlay's show and hide signals by type with the injection binder; no handlers are
 * attached here.
 */
#include "progression/async_loader_module.h"

#include "progression/gameplay_signals.h"

namespace VarnFramework::AsyncLoader {

void AsyncLoaderModule::MapBindings() {
    injectionBinder->Bind<Gameplay::ShowAsyncLoaderSignal>();
    injectionBinder->Bind<Gameplay::HideAsyncLoaderSignal>();
}

}  // namespace VarnFramework::AsyncLoader
