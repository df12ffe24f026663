// Signals: typed events between features. Every signal of the game is a class of its own
// (`class StarsChangedSignal : public VarnSignal<int, int> {};`) so that its class is its identity
// in the container; the context holds one shared instance of each.
//
// `Dispatch(values...)` calls the listeners synchronously in the order they were added, then runs
// the commands bound to the signal (see signal_command_map.h). A listener is either an (owner,
// member function) pair, removed by the same pair, or a plain function, removed by the token it
// was given. A listener added twice is called twice; a removal takes away one occurrence, the
// latest. Listeners added during a dispatch are called from the next dispatch on; a listener
// removed during a dispatch is not called again, not even by that dispatch. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/injection_container.h"

namespace VarnFramework::Context {

class SignalBinding;

using ListenerToken = uint64_t;

// The identity of a member function, comparable without calling it.
class MemberKey {
  public:
    MemberKey() = default;

    template <class F>
    static MemberKey Of(F function) {
        static_assert(std::is_member_function_pointer_v<F>);
        static_assert(sizeof(F) <= sizeof(bytes), "member function pointer too large");
        MemberKey key;
        key.type = &typeid(F);
        std::memcpy(key.bytes.data(), &function, sizeof(F));
        return key;
    }

    bool operator==(const MemberKey& other) const {
        return bytes == other.bytes &&
               (type == other.type || (type && other.type && *type == *other.type));
    }

  private:
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
};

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
    using Function = std::function<void(const Ts&...)>;

    template <class Owner, class Class, class... Args>
    void AddListener(Owner* owner, void (Class::*member)(Args...)) {
        static_assert(std::is_base_of_v<Class, Owner>);
        Add({owner, MemberKey::Of(member), 0,
             [owner, member](const Ts&... values) { (owner->*member)(values...); }});
    }

    template <class Owner, class Class, class... Args>
    void RemoveListener(Owner* owner, void (Class::*member)(Args...)) {
        Remove([&](const Listener& l) {
            return l.owner == owner && l.member == MemberKey::Of(member);
        });
    }

    ListenerToken AddListener(Function function) {
        const ListenerToken token = ++lastToken;
        Add({nullptr, MemberKey(), token, std::move(function)});
        return token;
    }

    void RemoveListener(ListenerToken token) {
        Remove([&](const Listener& l) { return l.token == token; });
    }

    size_t ListenerCount() const {
        size_t count = added.size();
        for (const Listener& listener : listeners)
            count += listener.removed ? 0 : 1;
        return count;
    }

    void Dispatch(const Ts&... values) {
        ++dispatchDepth;
        for (const Listener& listener : listeners) {
            if (!listener.removed)
                listener.call(values...);
        }
        if (--dispatchDepth == 0)
            Compact();
        if (HasCommands()) {
            auto copy = std::make_shared<std::tuple<Ts...>>(values...);
            const auto payload = std::apply(
                [](Ts&... held) {
                    return std::array<PayloadValue, sizeof...(Ts)>{
                        PayloadValue{typeid(Ts), &held}...};
                },
                *copy);
            RunCommands(payload, std::move(copy));
        }
    }

  private:
    struct Listener {
        const void* owner;  // null for plain functions
        MemberKey member;
        ListenerToken token;  // 0 for member functions
        Function call;
        bool removed = false;
    };

    // While a dispatch runs the list is not reshaped: the running listener lives in it.
    void Add(Listener listener) {
        if (dispatchDepth > 0)
            added.push_back(std::move(listener));
        else
            listeners.push_back(std::move(listener));
    }

    template <class Match>
    void Remove(Match match) {
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            if (match(*it)) {
                added.erase(std::next(it).base());
                return;
            }
        }
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            if (!it->removed && match(*it)) {
                it->removed = true;
                break;
            }
        }
        if (dispatchDepth == 0)
            Compact();
    }

    void Compact() {
        std::erase_if(listeners, [](const Listener& l) { return l.removed; });
        for (Listener& listener : added)
            listeners.push_back(std::move(listener));
        added.clear();
    }

    std::vector<Listener> listeners;
    std::vector<Listener> added;  // during a dispatch
    int dispatchDepth = 0;
    ListenerToken lastToken = 0;
};

}  // namespace VarnFramework::Context
