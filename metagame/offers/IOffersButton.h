#pragma once

#include "metagame/offers/RuntimeOffer.h"

#include <functional>
#include <memory>

namespace Metagame::Offers {

// What the offers controller asks of an offers button on the map screen (the left one and the right one).
class IOffersButton {
public:
    using Click = std::function<void(const std::shared_ptr<RuntimeOffer>&)>;

    virtual ~IOffersButton() = default;
    virtual void SetVisible(bool visible) = 0;
    // In place of the click bound before, so the button calls it once per click.
    virtual void SetClick(Click click) = 0;
    virtual void Init(const RuntimeOfferList& offers) = 0;
    virtual void Remove(const std::shared_ptr<RuntimeOffer>& offer) = 0;
};

} // namespace Metagame::Offers
