// Callback<Args...>: a multicast callback field for board objects (PointsChanged, GameplayWon,
// ...).
//
// A listener is either an (owner, member function) pair, removed again by the same pair, or any
// callable, which gets a token to remove it by. Raising with no listener does nothing. Listeners
// run in the order they were added. A listener may add or remove listeners while it is being
// raised: removed ones are skipped at once, added ones first hear the next raise.
//
// Not thread-safe; board objects live on the main thread. An owner must remove itself before it
// dies (or outlive the callback): the callback holds plain pointers. Connect adds a listener and
// gives a ScopedConnection that removes it again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/scoped_connection.h"

struct CallbackToken {
    uint64_t id = 0;
    friend bool operator==(CallbackToken, CallbackToken) = default;
};

template <class... Args>
class Callback {
  public:
    Callback() = default;
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;

    // Adds owner->*Method as a listener: callback.Add<&Hud::OnPointsChanged>(this).
    template <auto Method, class Owner>
    void Add(Owner* owner) {
        Insert({owner, &Call<Method, Owner>, {}, 0});
    }

    // Removes the most recently added listener with this (owner, member function) pair; a pair
    // that was never added is ignored.
    template <auto Method, class Owner>
    void Remove(Owner* owner) {
        RemoveLast(
            [&](const Listener& l) { return l.owner == owner && l.call == &Call<Method, Owner>; });
    }

    // Adds any callable; the token removes it again.
    CallbackToken Add(std::function<void(Args...)> function) {
        const uint64_t id = ++lastTokenId_;
        Insert({nullptr, nullptr, std::move(function), id});
        return {id};
    }

    void Remove(CallbackToken token) {
        RemoveLast([&](const Listener& l) { return l.token == token.id && token.id != 0; });
    }

    // Add, and a connection that removes that very listener when it goes.
    template <auto Method, class Owner>
    ScopedConnection Connect(Owner* owner) {
        Add<Method>(owner);
        return ScopedConnection([this, owner] { Remove<Method>(owner); });
    }
    ScopedConnection Connect(std::function<void(Args...)> function) {
        return ScopedConnection([this, token = Add(std::move(function))] { Remove(token); });
    }

    void Raise(Args... args) {
        ++raiseDepth_;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            Listener& listener = listeners_[i];
            if (listener.removed)
                continue;
            if (listener.call)
                listener.call(listener.owner, args...);
            else
                listener.function(args...);
        }
        if (--raiseDepth_ == 0)
            Settle();
    }

  private:
    struct Listener {
        void* owner;
        void (*call)(void*, Args...);
        std::function<void(Args...)> function;
        uint64_t token;
        bool removed = false;
    };

    template <auto Method, class Owner>
    static void Call(void* owner, Args... args) {
        (static_cast<Owner*>(owner)->*Method)(args...);
    }

    // While raising, the listener list must not reallocate under the running listener.
    void Insert(Listener listener) {
        (raiseDepth_ > 0 ? pending_ : listeners_).push_back(std::move(listener));
    }

    template <class Match>
    void RemoveLast(Match match) {
        for (auto l = pending_.rbegin(); l != pending_.rend(); ++l) {
            if (match(*l)) {
                pending_.erase(std::next(l).base());
                return;
            }
        }
        for (auto l = listeners_.rbegin(); l != listeners_.rend(); ++l) {
            if (!l->removed && match(*l)) {
                l->removed = true;
                if (raiseDepth_ == 0)
                    Settle();
                return;
            }
        }
    }

    void Settle() {
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        for (Listener& listener : pending_)
            listeners_.push_back(std::move(listener));
        pending_.clear();
    }

    std::vector<Listener> listeners_;
    std::vector<Listener> pending_;
    uint64_t lastTokenId_ = 0;
    int raiseDepth_ = 0;
};
