/*
 * Binds what the window feature needs, then starts the window model, which Initialize resolves
 * through those bindings.
 */
#include "framework/window_module.h"

#include "core/log.h"
#include "framework/close_window_button.h"
#include "framework/window_factory.h"
#include "platform/engine/engine.h"

namespace VarnFramework::Windows {

void WindowModule::MapBindings() {
    injectionBinder->Bind<WindowModel>();
    // The factory is a scene object, so it must exist before binding; without one the other
    // bindings are still made.
    if (auto* factory = platform::Engine::Current().scenes().FindObjectOfType<WindowFactory>())
        injectionBinder->BindValue(*factory);
    else
        LogError("[Windows] The scene has no window factory.");
    injectionBinder->Bind<WindowShownSignal>();
    injectionBinder->Bind<WindowHiddenSignal>();
    mediationBinder->Bind<CloseWindowButton>().To<CloseWindowButtonMediator>();
}

void WindowModule::Initialize() {
    GetInstance<WindowModel>().Init();
}

}  // namespace VarnFramework::Windows
