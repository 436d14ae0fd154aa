#include "metagame/offers/InjectExtension.h"

#include <typeinfo>
#include <unordered_map>

namespace Metagame::Offers::InjectExtension {

using Halvo::Game::Patterns::Injectors::IInject;

std::vector<IInject<>*> InjectableChildren(const Engine::Component* component) {
    std::vector<IInject<>*> targets;
    if (!component)
        return targets;
    // A page has hundreds of components and few accept anything; the cross-cast that tells is slow, so its
    // answer is kept per type. Injection runs on the frame thread only.
    static std::unordered_map<const std::type_info*, bool> accepts;
    for (Engine::Component* child : component->GetComponentsInChildren<Engine::Component>(true)) {
        auto [known, added] = accepts.try_emplace(&typeid(*child), false);
        IInject<>* target = nullptr;
        if (added || known->second) {
            target = dynamic_cast<IInject<>*>(child);
            known->second = target != nullptr;
        }
        if (target)
            targets.push_back(target);
    }
    return targets;
}

} // namespace Metagame::Offers::InjectExtension
