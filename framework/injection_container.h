// The context's type bindings and injection by field type.
//
// A class that wants its dependencies filled derives from `Injectable` and declares them as
// fields: `Inject<LevelPacksModel> levelPacksModel{this};`. Each such field registers itself with
// its owner; `InjectionContainer::Inject(object)` fills every registered field with the instance
// bound to the field's type and then calls the object's `PostConstruct()`.
//
// Bindings map a type to a single instance made on first request (of the type itself or of an
// implementation type), or to an existing value, also for a type known only at run time. The
// container owns the single instances it makes; they live until the container is destroyed, in
// reverse order of creation, even when their type is unbound. Bound values are not owned.
// Everything the container hands out is injected before it is first returned. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VarnFramework::Context {

class InjectionContainer;
class InjectFieldBase;

// A value handed to one injection only (a signal's payload for its commands), by its type.
struct PayloadValue {
    std::type_index type;
    void* value;
};

// Base of every class with injected fields. Not copyable: the fields point at their owner.
class Injectable {
  public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

    // Runs once every field is filled.
    virtual void PostConstruct() {}

  private:
    friend class InjectFieldBase;
    friend class InjectionContainer;
    InjectFieldBase* firstField = nullptr;
    InjectFieldBase* lastField = nullptr;
};

class InjectFieldBase {
  public:
    InjectFieldBase(const InjectFieldBase&) = delete;
    InjectFieldBase& operator=(const InjectFieldBase&) = delete;

  protected:
    explicit InjectFieldBase(Injectable* owner);
    ~InjectFieldBase() = default;

  private:
    friend class InjectionContainer;
    virtual void Fill(InjectionContainer& container, std::span<const PayloadValue> payload) = 0;
    InjectFieldBase* next = nullptr;
};

// A field filled with the instance bound to `T`. Empty until its owner is injected.
template <class T>
class Inject final : public InjectFieldBase {
  public:
    explicit Inject(Injectable* owner) : InjectFieldBase(owner) {}

    T* Get() const { return value; }
    T* operator->() const { return value; }
    T& operator*() const { return *value; }
    explicit operator bool() const { return value != nullptr; }

  private:
    void Fill(InjectionContainer& container, std::span<const PayloadValue> payload) override;
    T* value = nullptr;
};

class InjectionContainer {
  public:
    InjectionContainer() = default;
    InjectionContainer(const InjectionContainer&) = delete;
    InjectionContainer& operator=(const InjectionContainer&) = delete;
    ~InjectionContainer();

    // `T` as a single instance of itself, made with its no-argument constructor on first request.
    template <class T>
    void Bind() {
        Bind<T, T>();
    }

    // `T` as a single instance of `Impl`, made on first request.
    template <class T, class Impl>
    void Bind() {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        Set(typeid(T), Binding{.create = [] { return Created::Make<T, Impl>(); }});
    }

    // `T` as an existing object that the caller keeps alive.
    template <class T>
    void BindValue(T& value) {
        BindValue(typeid(T), &value, AsInjectable(&value));
    }

    // A type known only at run time as an existing object; `value` points at it as that type.
    void BindValue(std::type_index type, void* value, Injectable* injectable) {
        Set(type, Binding{.instance = value, .injectable = injectable});
    }

    template <class T>
    void Unbind() {
        bindings.erase(typeid(T));
    }

    template <class T>
    bool HasBinding() const {
        return bindings.contains(typeid(T));
    }

    // The instance bound to `T`, made and injected on first request. Throws std::logic_error
    // naming the type when nothing is bound to it.
    template <class T>
    T& GetInstance() {
        return *static_cast<T*>(GetInstance(typeid(T)));
    }
    void* GetInstance(std::type_index type);

    // Fills the object's fields, taking `payload` values before bindings, then runs its
    // PostConstruct().
    void Inject(Injectable& object, std::span<const PayloadValue> payload = {});

    template <class T>
    static Injectable* AsInjectable(T* value) {
        if constexpr (std::is_base_of_v<Injectable, T>)
            return value;
        else
            return nullptr;
    }

  private:
    // An instance made by the container, with what it needs to inject and destroy it.
    struct Created {
        void* instance;
        Injectable* injectable;
        std::unique_ptr<void, void (*)(void*)> owner;

        template <class T, class Impl>
        static Created Make() {
            Impl* made = new Impl();
            return {static_cast<T*>(made), AsInjectable(made),
                    std::unique_ptr<void, void (*)(void*)>(
                        made, [](void* p) { delete static_cast<Impl*>(p); })};
        }
    };

    struct Binding {
        Created (*create)() = nullptr;
        void* instance = nullptr;
        Injectable* injectable = nullptr;
        bool injected = false;
    };

    void Set(std::type_index type, Binding binding) { bindings.insert_or_assign(type, binding); }

    std::unordered_map<std::type_index, Binding> bindings;
    std::vector<std::unique_ptr<void, void (*)(void*)>> ownedInstances;  // in creation order
};

template <class T>
void Inject<T>::Fill(InjectionContainer& container, std::span<const PayloadValue> payload) {
    for (const PayloadValue& item : payload) {
        if (item.type == typeid(T)) {
            value = static_cast<T*>(item.value);
            return;
        }
    }
    value = &container.GetInstance<T>();
}

}  // namespace VarnFramework::Context
