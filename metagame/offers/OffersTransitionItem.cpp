/*
 * Moves a page under a given root; passing false keeps its local rotation and scale, so only the
 * position is zeroed.
 */
#include "metagame/offers/OffersTransitionItem.h"

namespace Metagame::Offers {

void OffersTransitionItem::SetParent(Engine::Transform* parent) {
    Engine::Transform* transform = _transform.Get();
    if (!transform)
        return;
    transform->SetParent(parent, false);
    transform->SetLocalPosition(Engine::Vector3{});
}

} // namespace Metagame::Offers
