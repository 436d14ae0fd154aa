/*
 * Shows or hides a place holder by switching its whole scene object.
 */
#include "metagame/offers/OffersPlaceHolder.h"

#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

void OffersPlaceHolder::SetVisible(bool visible) {
    sceneObject().SetActive(visible);
}

} // namespace Metagame::Offers
