/*
 * Instantiates a view template under a stored parent and passes the copy through InjectExtension
 * together with the injector. Inject therefore has to run before Create if the copy is to get its
 * services. SetParent affects later copies only and leaves those already made where they are.
 */
#pragma once

#include "metagame/offers/IChildrenInjector.h"
#include "metagame/offers/InjectExtension.h"

#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <stdexcept>

namespace Metagame::Offers {

// Makes copies of one view template under its parent, each given the offers' services by the children injector
// (which it takes by injection). T is the template's component type.
template <class T>
class PrefabsFactory : public Engine::Component, public Halvo::Game::Patterns::Injectors::IInject<IChildrenInjector*> {
public:
    T* prototype() const { return _proto.Get(); }
    Engine::Transform* parent() const { return _parent.Get(); }
    void SetParent(Engine::Transform* value) { _parent = value; }

    T* Create() {
        T* proto = _proto.Get();
        if (!proto)
            throw std::logic_error("PrefabsFactory::Create: no template; set _proto in the scene");
        Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), _parent.Get(), false);
        // Instantiate yields a scene object, so the T on it has to be looked up. A null copy and a
        // copy without a T both end in the exception below, so Create never returns null from the
        // lookup.
        T* instance = copy ? copy->template GetComponent<T>() : nullptr;
        if (!instance)
            throw std::logic_error(
                "PrefabsFactory::Create: the template's copy has no component of the factory's type");
        return InjectExtension::InjectContainer(instance, _injector.Get());
    }

    void Inject(IChildrenInjector* injector) override { _injector = injector; }

    HALVO_FIELDS(PrefabsFactory, HALVO_FIELD(_proto, "_proto"), HALVO_FIELD(_parent, "_parent"))

private:
    Engine::ObjectRef<T> _proto;
    Engine::ObjectRef<Engine::Transform> _parent;
    Engine::InterfaceRef<IChildrenInjector> _injector;
};

} // namespace Metagame::Offers
