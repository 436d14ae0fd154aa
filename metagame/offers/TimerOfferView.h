#pragma once

#include "platform/engine/Component.h"

namespace Metagame::Offers {

class UserOffer;

// An offer's countdown to its expiry.
class TimerOfferView : public Engine::Component {
public:
    // With a record, shows its remaining time and keeps it current; without one, hides the view.
    void Setup(const UserOffer* userOffer);
};

} // namespace Metagame::Offers
