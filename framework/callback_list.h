// The callback lists of components (a button's OnClick, a config's OnChanged, a window's OnShow)
// and the rule by which the framework raises them: CallbackExtensions::Dispatch calls the list
// only while DelegateExtensions::IsValid holds, that is while the list is not empty and its most
// recently added callback is a plain function or belongs to an owner that still exists. So a list
// whose last callback belongs to a destroyed scene object is not called at all.
//
// Owners that are scene objects or components (anything with `lifetime()`) are watched, and a
// destroyed one is never called, even when the list is; any other owner counts as existing for as
// long as it stays in the list. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/callback.h"

namespace VarnFramework {

template <class... Args>
class CallbackList {
  public:
    template <auto Member, class Owner>
    void Add(Owner* owner) {
        Entry entry{&Key<Member, Owner>, owner, {}, {}};
        if constexpr (requires { owner->lifetime().Watch(); }) {
            std::weak_ptr<const void> alive = owner->lifetime().Watch();
            entry.alive = alive;
            entry.token = listeners.Add([owner, alive](Args... values) {
                if (!alive.expired())
                    (owner->*Member)(values...);
            });
        } else {
            entry.token = listeners.Add([owner](Args... values) { (owner->*Member)(values...); });
        }
        added.push_back(std::move(entry));
    }

    template <auto Member, class Owner>
    void Remove(Owner* owner) {
        EraseLast([&](const Entry& e) { return e.key == &Key<Member, Owner> && e.owner == owner; });
    }

    CallbackToken Add(std::function<void(Args...)> function) {
        const CallbackToken token = listeners.Add(std::move(function));
        added.push_back({nullptr, nullptr, {}, token});
        return token;
    }

    void Remove(CallbackToken token) {
        EraseLast([&](const Entry& e) { return e.key == nullptr && e.token == token; });
    }

    // Add, and a connection that removes that very callback when it goes.
    template <auto Member, class Owner>
    ScopedConnection Connect(Owner* owner) {
        Add<Member>(owner);
        return ScopedConnection([this, owner] { Remove<Member>(owner); });
    }

    bool IsValid() const {
        if (added.empty())
            return false;
        const Entry& last = added.back();
        return !last.alive || !last.alive->expired();
    }

    void Raise(Args... values) { listeners.Raise(values...); }

  private:
    struct Entry {
        void (*key)();  // which member function; null for a plain function
        const void* owner;
        std::optional<std::weak_ptr<const void>> alive;  // set for watched owners
        CallbackToken token;  // every callback sits in `listeners` under a token
    };

    template <auto Member, class Owner>
    static void Key() {}

    template <class Match>
    void EraseLast(Match match) {
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            if (match(*it)) {
                listeners.Remove(it->token);
                added.erase(std::next(it).base());
                return;
            }
        }
    }

    Callback<Args...> listeners;
    std::vector<Entry> added;  // in order of addition
};

namespace DelegateExtensions {

template <class... Args>
bool IsValid(const CallbackList<Args...>& callback) {
    return callback.IsValid();
}

}  // namespace DelegateExtensions

namespace CallbackExtensions {

// Calls every callback in the order added when the list is valid; gives whether it did.
template <class... Args, class... Values>
bool Dispatch(CallbackList<Args...>& callback, Values&&... values) {
    if (!callback.IsValid())
        return false;
    callback.Raise(std::forward<Values>(values)...);
    return true;
}

}  // namespace CallbackExtensions

}  // namespace VarnFramework
