/*
 * Makes the carousel's dots by copying a prototype toggle under a shared parent and joining each
 * copy to one toggle group. The references come from the scene or from Setup and must be in place
 * before Create.
 */
#include "metagame/offers/OffersDotsFactory.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

Engine::UI::Toggle* OffersDotsFactory::Create() {
    Engine::UI::Toggle* prototype = _prototype.Get();
    if (!prototype)
        return nullptr;
    Engine::SceneObject* copy = Engine::Object::Instantiate(&prototype->sceneObject(), _parent.Get(), false);
    // Callers must expect null: a failed copy or one without a Toggle on its object ends here.
    Engine::UI::Toggle* toggle = copy ? copy->GetComponent<Engine::UI::Toggle>() : nullptr;
    if (!toggle)
        return nullptr;
    // The prototype may be parked inactive.
    copy->SetActive(true);
    toggle->SetGroup(_toggleGroup.Get());
    return toggle;
}

void OffersDotsFactory::SetActive(bool active) {
    if (Engine::Transform* parent = _parent.Get())
        parent->sceneObject().SetActive(active);
}

void OffersDotsFactory::Setup(Engine::UI::Toggle* prototype, Engine::UI::ToggleGroup* toggleGroup,
                              Engine::Transform* parent) {
    _prototype = prototype;
    _toggleGroup = toggleGroup;
    _parent = parent;
}

} // namespace Metagame::Offers
