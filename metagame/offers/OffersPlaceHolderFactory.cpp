/*
 * Creates place holders by copying a prototype under the configured parent; the result is null
 * without a prototype, or when the copy fails or lacks the component.
 */
#include "metagame/offers/OffersPlaceHolderFactory.h"

#include "metagame/offers/OffersPlaceHolder.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

OffersPlaceHolder* OffersPlaceHolderFactory::Create() {
    OffersPlaceHolder* prototype = _prototype.Get();
    if (!prototype)
        return nullptr;
    Engine::SceneObject* copy = Engine::Object::Instantiate(&prototype->sceneObject(), _parent.Get(), false);
    return copy ? copy->GetComponent<OffersPlaceHolder>() : nullptr;
}

} // namespace Metagame::Offers
