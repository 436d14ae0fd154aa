#pragma once

namespace Engine {
class Component;
}

namespace Metagame::Offers {

// Delivers every service an injector holds to the components under one component (its object and all descendants).
class IChildrenInjector {
public:
    virtual ~IChildrenInjector() = default;
    virtual void Inject(Engine::Component* component) = 0;
};

} // namespace Metagame::Offers
