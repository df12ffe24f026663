/*
 * Makes bound instances on demand and fills their fields. GetInstance and Inject call each other:
 * filling a field asks for its type's instance, which may have to be made and injected first, so
 * one request can build a whole graph.
 */
#include "framework/injection_container.h"

#include <stdexcept>

#include "framework/type_name.h"

namespace VarnFramework::Context {

InjectFieldBase::InjectFieldBase(Injectable* owner) {
    // Fields are linked at the end, so they are filled in the order they were declared.
    if (owner->lastField)
        owner->lastField->next = this;
    else
        owner->firstField = this;
    owner->lastField = this;
}

InjectionContainer::~InjectionContainer() {
    // Later instances may use earlier ones while they go.
    while (!ownedInstances.empty())
        ownedInstances.pop_back();
}

void* InjectionContainer::GetInstance(std::type_index type) {
    const auto found = bindings.find(type);
    if (found == bindings.end())
        throw std::logic_error("[Context] Nothing is bound to type: " + TypeName(type) + ".");
    Binding& binding = found->second;
    if (!binding.instance) {
        Created made = binding.create();
        binding.instance = made.instance;
        binding.injectable = made.injectable;
        // Owned before injection, so dependencies made while its fields are filled come later in
        // the list and are destroyed first.
        ownedInstances.push_back(std::move(made.owner));
    }
    if (!binding.injected) {
        // Marked first, so that two instances that need each other can both be made.
        binding.injected = true;
        // If A is requested first and A and B need each other, B's PostConstruct runs while A is
        // still being filled.
        if (binding.injectable)
            Inject(*binding.injectable);
    }
    return binding.instance;
}

void InjectionContainer::Inject(Injectable& object, std::span<const PayloadValue> payload) {
    for (InjectFieldBase* field = object.firstField; field; field = field->next)
        field->Fill(*this, payload);
    object.PostConstruct();
}

}  // namespace VarnFramework::Context
