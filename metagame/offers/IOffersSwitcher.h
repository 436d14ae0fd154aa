#pragma once

#include "metagame/offers/RuntimeOffer.h"

#include <memory>

namespace Metagame::Offers {

// What the offers controller asks of the window's carousel of pages.
class IOffersSwitcher {
public:
    virtual ~IOffersSwitcher() = default;
    virtual void Init(const RuntimeOfferList& offers) = 0;
    virtual void DisposePages() = 0;
    virtual void Remove(const std::shared_ptr<RuntimeOffer>& offer) = 0;
    // The offer's page is the outgoing or the incoming one of a running slide.
    virtual bool InTransition(const std::shared_ptr<RuntimeOffer>& offer) const = 0;
    virtual void CreateForcedPage(const std::shared_ptr<RuntimeOffer>& offer) = 0;
    virtual void ShowForcedPage(const std::shared_ptr<RuntimeOffer>& offer) = 0;
};

} // namespace Metagame::Offers
