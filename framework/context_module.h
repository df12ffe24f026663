// Modules: one per feature. In the binding phase every module maps its models, services,
// signals, commands and view mediators; in the second phase every module initializes, so a
// module's Initialize() may ask for anything any module bound, also a later one.
#pragma once

#include "framework/injection_container.h"
#include "framework/signal_command_map.h"
#include "framework/view_mediator_map.h"

namespace VarnFramework::Context {

class IContextModule : public Injectable {
  public:
    virtual void MapBindings() = 0;
    virtual void Initialize() = 0;
};

class ContextModule : public IContextModule {
  public:
    void MapBindings() override {}
    void Initialize() override {}

  protected:
    template <class T>
    T& GetInstance() {
        return injectionBinder->GetInstance<T>();
    }

    // Appends `Command` to the commands of `Signal`, after those that earlier modules added.
    template <class Signal, class Command>
    void BindSignalToCommand() {
        commandBinder->Bind<Signal>().template To<Command>();
    }

    Inject<InjectionContainer> injectionBinder{this};
    Inject<ViewMediatorMap> mediationBinder{this};
    Inject<SignalCommandMap> commandBinder{this};
};

}  // namespace VarnFramework::Context
