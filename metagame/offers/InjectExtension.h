#pragma once

#include "metagame/offers/IChildrenInjector.h"

#include "core/patterns/IInject.h"
#include "core/patterns/InjectExtension.h"
#include "platform/engine/SceneObject.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

// Injection into copied templates: one reference to a whole hierarchy, or all of an injector's references.
namespace Metagame::Offers::InjectExtension {

// One component: when it accepts references of the reference's type.
using Halvo::Game::Patterns::Injectors::InjectExtension::Inject;

// Every component under `component` (its own object and all descendants, inactive ones included) that accepts
// references of type T receives `reference`, none included. Returns `component`.
template <class TComponent, class T> TComponent* InjectChildren(TComponent* component, T reference) {
    if (!component)
        return component;
    using Accepting = Halvo::Game::Patterns::Injectors::IInject<T>;
    for (Accepting* target : component->template GetComponentsInChildren<Accepting>(true))
        target->Inject(reference);
    return component;
}

namespace Detail {

// A cross-cast that fails is slow, and a page has hundreds of components of which few accept anything, each only
// some references: the answer is kept per dynamic type. Injection runs on the frame thread only.
template <class To, class From> To* KeptCast(From* from) {
    static std::unordered_map<const std::type_info*, bool> accepts;
    auto [known, added] = accepts.try_emplace(&typeid(*from), false);
    if (!added && !known->second)
        return nullptr;
    To* to = dynamic_cast<To*>(from);
    known->second = to != nullptr;
    return to;
}

} // namespace Detail

// The components under `component` (its own object and all descendants, inactive ones included) that accept any
// reference, in the order InjectChildren visits them: one walk of the hierarchy for several references.
std::vector<Halvo::Game::Patterns::Injectors::IInject<>*> InjectableChildren(const Engine::Component* component);

// Each of `targets` that accepts references of type T receives `reference`, in order.
template <class T>
void InjectInto(const std::vector<Halvo::Game::Patterns::Injectors::IInject<>*>& targets, T reference) {
    using Accepting = Halvo::Game::Patterns::Injectors::IInject<T>;
    for (auto* target : targets)
        if (auto* accepting = Detail::KeptCast<Accepting>(target))
            accepting->Inject(reference);
}

// Lets `injector`, when given, inject its references into `component`. Returns `component`.
template <class TComponent> TComponent* InjectContainer(TComponent* component, IChildrenInjector* injector) {
    if (injector && component)
        injector->Inject(component);
    return component;
}

} // namespace Metagame::Offers::InjectExtension
