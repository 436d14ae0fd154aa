#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Toggle.h"

namespace Metagame::Offers {

class UserOffer;

// The "new" mark of an offer.
class NewOfferIndicator final : public Engine::Component {
public:
    // On exactly when there is a record and it is new.
    void Setup(const UserOffer* userOffer);
    void SetIndicator(Engine::UI::Toggle* indicator) { _indicator = indicator; }
    Engine::UI::Toggle* indicator() const { return _indicator.Get(); }

    HALVO_FIELDS(NewOfferIndicator, HALVO_FIELD(_indicator, "_indicator"))

private:
    Engine::ObjectRef<Engine::UI::Toggle> _indicator;
};

} // namespace Metagame::Offers
