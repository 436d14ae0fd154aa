#pragma once

#include "metagame/offers/RuntimeOffer.h"

#include <memory>

namespace Metagame::Offers {

// What the offers controller asks of the window's carousel of pages.
class IOffersSwitcher {
public:
    virtual ~IOffersSwitcher() = default;
    // The carousel's pages for the offers: the first made at once, the others by MakeNextPage or when something
    // needs them.
    virtual void Init(const RuntimeOfferList& offers) = 0;
    // Makes the next page Init left; false when none is left. The controller calls it once a frame, so that the
    // frame that starts the map does not make the whole carousel.
    virtual bool MakeNextPage() = 0;
    virtual void DisposePages() = 0;
    virtual void Remove(const std::shared_ptr<RuntimeOffer>& offer) = 0;
    // The offer's page is the outgoing or the incoming one of a running slide.
    virtual bool InTransition(const std::shared_ptr<RuntimeOffer>& offer) const = 0;
    // The forced offer's page, outside the carousel: made after the carousel's, by MakeNextPage or when needed.
    virtual void CreateForcedOffer(const std::shared_ptr<RuntimeOffer>& offer) = 0;
    // Shows the offer's page as the forced page.
    virtual void ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& offer) = 0;
};

} // namespace Metagame::Offers
