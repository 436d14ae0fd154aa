#pragma once

#include "metagame/offers/IntAnimator.h"
#include "metagame/offers/OffersChestStatus.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

// Shows a chest-for-purchases status through its integer animator parameter.
class ChestsByPurchaseAnimator : public Engine::Component {
public:
    void SetStatus(OffersChestStatus status);
    // The status as the animator reads it: unchanged.
    OffersChestStatus GetStatus(OffersChestStatus status) const { return status; }

    void SetIntAnimator(IntAnimator* intAnimator) { _intAnimator = intAnimator; }

    HALVO_FIELDS(ChestsByPurchaseAnimator, HALVO_FIELD(_intAnimator, "_intAnimator"))

private:
    Engine::ObjectRef<IntAnimator> _intAnimator;
};

} // namespace Metagame::Offers
