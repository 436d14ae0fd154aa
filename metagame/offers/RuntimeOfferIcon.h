#pragma once

#include "metagame/offers/RuntimeOffer.h"

#include "platform/ui/Sprite.h"

#include <memory>

namespace Metagame::Offers {

// An offer on the offers button with the icon it shows.
struct RuntimeOfferIcon {
    std::shared_ptr<RuntimeOffer> runtimeOffer;
    Engine::UI::SpriteRef icon;
};

} // namespace Metagame::Offers
