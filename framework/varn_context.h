// The application context: the container with its three parts, the feature modules and the
// start-up initializer. There is one context in the application, made by the context view of the
// main scene and living as long as it.
//
// Start(), in order: the container's own bindings (and the silent button sounds, which the audio
// module replaces); AddModules(); every module injected and
// mapped, in list order; the MapBindings() hook; every module initialized, in list order; the
// views that came to life before this point registered; the PostBindings() hook; the initializer
// injected and run. An exception from a module stops the start where it is raised.
//
// Views announce themselves with ViewCreated and ViewDestroyed. While no context has started,
// views are held (in the order they came) and registered by the start; a view destroyed while
// held is simply dropped.
#pragma once

#include <memory>
#include <vector>

#include "framework/context_module.h"
#include "framework/injection_container.h"
#include "framework/signal_command_map.h"
#include "framework/view_mediator_map.h"

namespace VarnFramework::Context {

class IContextInitializer : public Injectable {
  public:
    virtual void InitializeContext() = 0;
};

class VarnContextBase {
  public:
    VarnContextBase(const VarnContextBase&) = delete;
    VarnContextBase& operator=(const VarnContextBase&) = delete;
    virtual ~VarnContextBase();

    void Start();

    InjectionContainer& Container() { return injectionBinder; }
    SignalCommandMap& Commands() { return commandBinder; }
    ViewMediatorMap& Mediators() { return mediationBinder; }

    // The context that has started, or null before it has (or after it is gone).
    static VarnContextBase* Started();
    static void ViewCreated(IView& view);
    static void ViewDestroyed(IView& view);

  protected:
    explicit VarnContextBase(std::unique_ptr<IContextInitializer> initializer);

    virtual void AddModules() {}
    virtual void MapBindings() {}
    virtual void PostBindings() {}

    template <class Module>
    void Add() {
        modules.push_back(std::make_unique<Module>());
    }

  private:
    void MapModules();
    void InitializeModules();

    std::vector<std::unique_ptr<IContextModule>> modules;
    // Declared after the modules, so that the single instances go before the modules do.
    InjectionContainer injectionBinder;
    SignalCommandMap commandBinder{injectionBinder};
    ViewMediatorMap mediationBinder{injectionBinder};
    std::unique_ptr<IContextInitializer> initializer;
};

// `Initializer` is made with its no-argument constructor when the context is made and injected
// only at the end of the start.
template <class Initializer>
class VarnContext : public VarnContextBase {
  protected:
    VarnContext() : VarnContextBase(std::make_unique<Initializer>()) {}
};

}  // namespace VarnFramework::Context
