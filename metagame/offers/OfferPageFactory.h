#pragma once

#include "metagame/offers/IChildrenInjector.h"
#include "metagame/offers/InjectExtension.h"
#include "metagame/offers/OfferPageProtoFactory.h"

#include "core/patterns/IInject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"

#include <stdexcept>

namespace Metagame::Offers {

// The page factory of one page type: copies its template and lets the children injector (which it takes by
// injection) hand the copy its services. TPage derives from OfferPage.
template <class TPage>
class OfferPageFactory : public OfferPageProtoFactory,
                         public Halvo::Game::Patterns::Injectors::IInject<IChildrenInjector*> {
public:
    OfferPage* prototype() const override { return _proto.Get(); }
    OfferPage* Create(Engine::Transform* parent) override { return CreateHeroSet(parent); }

    // The copy's own creation hook runs when it is made, before the injection.
    TPage* CreateHeroSet(Engine::Transform* parent) {
        TPage* proto = _proto.Get();
        if (!proto)
            throw std::logic_error("OfferPageFactory::Create: no page template; set _proto in the scene");
        Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), parent, false);
        TPage* page = copy ? copy->GetComponent<TPage>() : nullptr;
        if (!page)
            throw std::logic_error("OfferPageFactory::Create: the template's copy has no page of the factory's type");
        return InjectExtension::InjectContainer(page, _injector.Get());
    }

    void Inject(IChildrenInjector* injector) override { _injector = injector; }

    HALVO_FIELDS(OfferPageFactory, HALVO_FIELD(_proto, "_proto"))

private:
    Engine::ObjectRef<TPage> _proto;
    Engine::InterfaceRef<IChildrenInjector> _injector;
};

} // namespace Metagame::Offers
