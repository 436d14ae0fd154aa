/*
 * Collects the components that accept injection in a single walk, so that InjectInto can then
 * offer them several references; a null component gives an empty list.
 */
#include "metagame/offers/InjectExtension.h"

namespace Metagame::Offers::InjectExtension {

using Halvo::Game::Patterns::Injectors::IInject;

std::vector<IInject<>*> InjectableChildren(const Engine::Component* component) {
    std::vector<IInject<>*> targets;
    if (!component)
        return targets;
    for (Engine::Component* child : component->GetComponentsInChildren<Engine::Component>(true))
        if (IInject<>* target = Detail::KeptCast<IInject<>>(child))
            targets.push_back(target);
    return targets;
}

} // namespace Metagame::Offers::InjectExtension
