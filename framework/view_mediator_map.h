// The context's view-to-mediator bindings. A view is a scene component that the context serves;
// a mediator joins one view to the models and signals. A view class maps to an ordered list of
// mediator classes, matched by the view's exact class. Registering a view injects its own fields,
// then makes each mapped mediator in mapping order, gives it the view, injects it and calls its
// OnRegister(). Removing the view calls each mediator's OnRemove() and destroys it: mediators
// live exactly as long as their view (or the map, whichever goes first).
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/injection_container.h"

namespace VarnFramework::Context {

// Base of everything the context registers as a view.
class IView : public Injectable {};

class MediatorBase : public Injectable {
  public:
    virtual void OnRegister() {}
    virtual void OnRemove() {}

  private:
    friend class ViewMediatorMap;
    virtual void SetView(IView& view) = 0;
};

// Base of every mediator; `view` is the view it serves, set before injection.
template <class View>
class VarnMediator : public MediatorBase {
  public:
    using ViewType = View;

  protected:
    View* view = nullptr;

  private:
    void SetView(IView& served) override { view = &static_cast<View&>(served); }
};

class MediationBinding {
  public:
    template <class Mediator>
    MediationBinding& To() {
        mediators.push_back(
            []() -> std::unique_ptr<MediatorBase> { return std::make_unique<Mediator>(); });
        return *this;
    }

  private:
    friend class ViewMediatorMap;
    std::vector<std::unique_ptr<MediatorBase> (*)()> mediators;
};

class ViewMediatorMap {
  public:
    explicit ViewMediatorMap(InjectionContainer& container) : container(container) {}
    ViewMediatorMap(const ViewMediatorMap&) = delete;
    ViewMediatorMap& operator=(const ViewMediatorMap&) = delete;
    ~ViewMediatorMap();

    // The binding of the view class, made when there is none; mediators added to it keep their
    // order.
    template <class View>
    MediationBinding& Bind() {
        static_assert(std::is_base_of_v<IView, View>);
        return bindings[typeid(View)];
    }

    void RegisterView(IView& view);
    void RemoveView(IView& view);
    bool IsRegistered(const IView& view) const { return mediated.contains(&view); }

  private:
    InjectionContainer& container;
    std::unordered_map<std::type_index, MediationBinding> bindings;
    std::unordered_map<const IView*, std::vector<std::unique_ptr<MediatorBase>>> mediated;
};

}  // namespace VarnFramework::Context
