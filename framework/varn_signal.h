// Signals: typed events between features. Every signal of the game is a class of its own
// (`class StarsChangedSignal : public VarnSignal<int, int> {};`) so that its class is its identity
// in the container; the context holds one shared instance of each.
//
// `Dispatch(values...)` calls the listeners synchronously in the order they were added, then runs
// the commands bound to the signal (see signal_command_map.h). Listeners follow the rules of the
// board's Callback: an (owner, member function) pair is removed by the same pair
// (`signal.AddListener<&StarsMediator::OnStarsChanged>(this)`), a plain function by its token; a
// listener added twice is called twice and a removal takes away the latest occurrence; changes
// made during a dispatch apply to the listeners not yet called (removals) or to the next dispatch
// (additions). `Connect` adds a listener and gives a ScopedConnection (core/scoped_connection.h)
// that removes it. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <tuple>

#include "core/callback.h"
#include "framework/injection_container.h"

namespace VarnFramework::Context {

class SignalBinding;

// The part of a signal that knows its commands.
class SignalBase {
  public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase() = default;

  protected:
    bool HasCommands() const { return binding != nullptr; }
    // `payload` points into `keepAlive`, which the commands hold for as long as they live.
    void RunCommands(std::span<const PayloadValue> payload, std::shared_ptr<void> keepAlive);

  private:
    friend class SignalCommandMap;
    SignalBinding* binding = nullptr;
};

template <class... Ts>
class VarnSignal : public SignalBase {
  public:
    template <auto Member, class Owner>
    void AddListener(Owner* owner) {
        listeners.template Add<Member>(owner);
    }
    template <auto Member, class Owner>
    void RemoveListener(Owner* owner) {
        listeners.template Remove<Member>(owner);
    }
    CallbackToken AddListener(std::function<void(const Ts&...)> function) {
        return listeners.Add(std::move(function));
    }
    void RemoveListener(CallbackToken token) { listeners.Remove(token); }
    // AddListener, and a connection that removes that very listener when it goes: a mediator
    // keeps these as members and so keeps its promise to remove every listener it added.
    template <auto Member, class Owner>
    ScopedConnection Connect(Owner* owner) {
        return listeners.template Connect<Member>(owner);
    }
    ScopedConnection Connect(std::function<void(const Ts&...)> function) {
        return listeners.Connect(std::move(function));
    }

    void Dispatch(const Ts&... values) {
        listeners.Raise(values...);
        if (!HasCommands())
            return;
        auto copy = std::make_shared<std::tuple<Ts...>>(values...);
        const auto payload = std::apply(
            [](Ts&... held) {
                return std::array<PayloadValue, sizeof...(Ts)>{PayloadValue{typeid(Ts), &held}...};
            },
            *copy);
        RunCommands(payload, std::move(copy));
    }

  private:
    Callback<const Ts&...> listeners;
};

}  // namespace VarnFramework::Context
