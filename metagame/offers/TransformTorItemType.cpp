/*
 * Overwrites a transform's local rotation and scale with the stored pair, leaving its position
 * alone.
 */
#include "metagame/offers/TransformTorItemType.h"

#include "platform/engine/Transform.h"

namespace Metagame::Offers {

void TransformTorItemType::Apply(Engine::Transform& transform, MetagameTablesData::ItemType) const {
    transform.SetLocalEulerAngles(_rotation);
    transform.SetLocalScale(_scale);
}

} // namespace Metagame::Offers
