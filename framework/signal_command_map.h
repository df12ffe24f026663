// The context's signal-to-command bindings. A signal class maps to an ordered list of command
// classes; binding a signal class gives it a type binding (one shared instance) when it has none,
// so that the instance the features dispatch is the one the commands hang on. Binding a class
// that is bound already adds to the same list, so modules can each append their commands, which
// then run in the order they were added.
#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/injection_container.h"
#include "framework/varn_command.h"
#include "framework/varn_signal.h"

namespace VarnFramework::Context {

class SignalBinding {
  public:
    // Appends a command class; several may be chained.
    template <class Command>
    SignalBinding& To() {
        static_assert(std::is_base_of_v<VarnCommand, Command>);
        commands.push_back(
            []() -> std::unique_ptr<VarnCommand> { return std::make_unique<Command>(); });
        return *this;
    }

    size_t CommandCount() const { return commands.size(); }

  private:
    friend class SignalCommandMap;
    friend class SignalBase;
    SignalCommandMap* map = nullptr;
    std::vector<std::unique_ptr<VarnCommand> (*)()> commands;
};

class SignalCommandMap {
  public:
    explicit SignalCommandMap(InjectionContainer& container) : container(container) {}
    SignalCommandMap(const SignalCommandMap&) = delete;
    SignalCommandMap& operator=(const SignalCommandMap&) = delete;

    // The binding of `Signal`, made when there is none.
    template <class Signal>
    SignalBinding& Bind() {
        static_assert(std::is_base_of_v<SignalBase, Signal>);
        if (SignalBinding* existing = GetBinding<Signal>())
            return *existing;
        if (!container.HasBinding<Signal>())
            container.Bind<Signal>();
        auto& binding = bindings[typeid(Signal)];
        binding = std::make_unique<SignalBinding>();
        static_cast<SignalBase&>(container.GetInstance<Signal>()).binding = binding.get();
        binding->map = this;
        return *binding;
    }

    // The binding of `Signal`, or null.
    template <class Signal>
    SignalBinding* GetBinding() {
        const auto found = bindings.find(typeid(Signal));
        return found == bindings.end() ? nullptr : found->second.get();
    }

    size_t RetainedCount() const { return retained.size(); }

  private:
    friend class SignalBase;
    friend class VarnCommand;

    void Run(const SignalBinding& binding, std::span<const PayloadValue> payload,
             const std::shared_ptr<void>& keepAlive);
    void Discard(VarnCommand& command);

    InjectionContainer& container;
    std::unordered_map<std::type_index, std::unique_ptr<SignalBinding>> bindings;
    std::vector<std::unique_ptr<VarnCommand>> retained;
};

}  // namespace VarnFramework::Context
