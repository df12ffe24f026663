// A weak handle to a scene object or component: it answers whether the object is still alive
// and gives it only then. Callbacks, routines and animation steps hold `Ref`s to views that may be
// destroyed under them (a level torn down mid-animation).
//
// Lifetime: every scene object and component carries a `Lifetime`, ended when it is destroyed.
// A `Ref` never keeps its object alive; copying it is cheap.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace platform {

class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> Watch() const { return token_; }
    void End() { token_.reset(); }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T is a GameObject, a Component or a class derived from one (anything with `lifetime()`).
    Ref(T* object) : object_(object) {
        if (object)
            alive_ = object->lifetime().Watch();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : object_(other.object_), alive_(other.alive_) {}

    bool IsAlive() const { return object_ != nullptr && !alive_.expired(); }
    explicit operator bool() const { return IsAlive(); }
    // The object, or null once it is destroyed.
    T* Get() const { return IsAlive() ? object_ : nullptr; }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }

    // Two handles to the same object are equal, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }

  private:
    template <class U>
    friend class Ref;

    T* Checked() const {
        if (!IsAlive())
            throw std::logic_error("Ref: the object it refers to has been destroyed");
        return object_;
    }

    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace platform
