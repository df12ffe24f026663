/*
 * Starts the application context and passes views to its mediation binder. Views may come to life
 * before the context is ready, so they wait in a shared list until Start has mapped and
 * initialized the modules, and go straight to the binder afterwards. One static pointer marks
 * which of the two states holds.
 */
#include "framework/varn_context.h"

#include <algorithm>
#include <utility>

#include "framework/button_sounds.h"

namespace VarnFramework::Context {

namespace {

VarnContextBase* startedContext = nullptr;

std::vector<IView*>& HeldViews() {
    static std::vector<IView*> views;
    return views;
}

}  // namespace

VarnContextBase::VarnContextBase(std::unique_ptr<IContextInitializer> initializer)
    : initializer(std::move(initializer)) {}

VarnContextBase::~VarnContextBase() {
    // A context that never started must not clear another's mark.
    if (startedContext == this)
        startedContext = nullptr;
}

void VarnContextBase::Start() {
    injectionBinder.BindValue(injectionBinder);
    injectionBinder.BindValue(commandBinder);
    injectionBinder.BindValue(mediationBinder);
    injectionBinder.Bind<IButtonSounds, NullButtonSounds>();
    AddModules();
    MapModules();
    MapBindings();
    InitializeModules();
    // Set before the held views are registered, so that a view created meanwhile goes straight to
    // the binder. Views created while modules initialize are still held.
    startedContext = this;
    for (IView* view : std::exchange(HeldViews(), {}))
        mediationBinder.RegisterView(*view);
    PostBindings();
    injectionBinder.Inject(*initializer);
    initializer->InitializeContext();
}

void VarnContextBase::MapModules() {
    for (const auto& module : modules) {
        injectionBinder.Inject(*module);
        module->MapBindings();
    }
}

void VarnContextBase::InitializeModules() {
    for (const auto& module : modules)
        module->Initialize();
}

VarnContextBase* VarnContextBase::Started() {
    return startedContext;
}

void VarnContextBase::ViewCreated(IView& view) {
    if (startedContext)
        startedContext->mediationBinder.RegisterView(view);
    else
        HeldViews().push_back(&view);
}

void VarnContextBase::ViewDestroyed(IView& view) {
    // Erasing does nothing for a view that is not held.
    std::erase(HeldViews(), &view);
    if (startedContext)
        startedContext->mediationBinder.RemoveView(view);
}

}  // namespace VarnFramework::Context
