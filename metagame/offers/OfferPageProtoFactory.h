#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Transform;
}

namespace Metagame::Offers {

class OfferPage;

// Makes the page of one template: the carousel asks it by the offer row's template name.
class OfferPageProtoFactory : public Engine::Component {
public:
    virtual OfferPage* prototype() const = 0;
    // A new page under `parent`, with the offers' services injected.
    virtual OfferPage* Create(Engine::Transform* parent) = 0;
};

} // namespace Metagame::Offers
