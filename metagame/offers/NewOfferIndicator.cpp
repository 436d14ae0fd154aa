/*
 * Turns the indicator on for an offer marked new; a null offer turns it off.
 */
#include "metagame/offers/NewOfferIndicator.h"

#include "metagame/offers/UserOffer.h"

namespace Metagame::Offers {

void NewOfferIndicator::Setup(const UserOffer* userOffer) {
    if (Engine::UI::Toggle* indicator = _indicator.Get())
        indicator->SetIsOn(userOffer && userOffer->isNew);
}

} // namespace Metagame::Offers
