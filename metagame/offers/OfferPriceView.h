#pragma once

#include "platform/engine/Component.h"

#include <memory>

namespace Metagame::Offers {

class OfferItemsModel;
struct RuntimeOffer;

// The base of a page's price button: the page hands it the offer and the items row it sells.
class OfferPriceView : public Engine::Component {
public:
    void Configure(const std::shared_ptr<RuntimeOffer>& runtimeOffer, OfferItemsModel* offerItems) {
        OnConfigure(runtimeOffer, offerItems);
    }

protected:
    virtual void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer, OfferItemsModel* offerItems) = 0;
};

} // namespace Metagame::Offers
