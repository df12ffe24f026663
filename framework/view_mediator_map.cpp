/*
 * Keeps a list of live mediators per registered view, filled by RegisterView and dropped by
 * RemoveView, which the destructor also uses.
 */
#include "framework/view_mediator_map.h"

namespace VarnFramework::Context {

ViewMediatorMap::~ViewMediatorMap() {
    // The mediators let go of the signals and models before the context destroys those.
    while (!mediated.empty())
        RemoveView(const_cast<IView&>(*mediated.begin()->first));
}

void ViewMediatorMap::RegisterView(IView& view) {
    if (IsRegistered(view))
        return;
    // The entry stands before injection and OnRegister, so a nested call for the same view returns
    // early; a view without a binding keeps an empty list and still counts as registered.
    auto& mediators = mediated[&view];
    container.Inject(view);
    const auto binding = bindings.find(typeid(view));
    if (binding == bindings.end())
        return;
    for (const auto make : binding->second.mediators) {
        mediators.push_back(make());
        MediatorBase& mediator = *mediators.back();
        mediator.SetView(view);
        container.Inject(mediator);
        mediator.OnRegister();
    }
}

void ViewMediatorMap::RemoveView(IView& view) {
    // Taking the entry out first makes a nested removal a no-op; the mediators die with the node,
    // after the OnRemove calls.
    auto node = mediated.extract(&view);
    if (node.empty())
        return;
    for (const auto& mediator : node.mapped())
        mediator->OnRemove();
}

}  // namespace VarnFramework::Context
