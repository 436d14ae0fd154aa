#pragma once

#include "metagame/offers/RuntimeOffer.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Toggle.h"

#include <memory>

namespace Metagame::Offers {

class OfferPage;
class OffersTransitionItem;

// One page of the carousel: the page, its offer, its dot (or none) and the item the slide moves. Visibility is
// configuration, not activation: the slide's roots decide what is seen.
class OffersSwitcherPage {
public:
    // Runs the page's OnCreate and sends its ShowEvent each time the slide makes it the current page.
    OffersSwitcherPage(OfferPage* page, std::shared_ptr<RuntimeOffer> runtimeOffer, Engine::UI::Toggle* toggle);
    ~OffersSwitcherPage();
    OffersSwitcherPage(const OffersSwitcherPage&) = delete;
    OffersSwitcherPage& operator=(const OffersSwitcherPage&) = delete;

    // The dot follows; true configures the page, false discards it.
    void SetVisible(bool visible);
    void SetDotActive(bool active);
    // The page's and the dot's objects.
    void Destroy();

    OfferPage* page() const { return _page.Get(); }
    const std::shared_ptr<RuntimeOffer>& runtimeOffer() const { return _runtimeOffer; }
    Engine::UI::Toggle* toggle() const { return _toggle.Get(); }
    const std::shared_ptr<OffersTransitionItem>& transitionItem() const { return _transitionItem; }
    // The same player's record: a carousel page is found by its offer's record.
    bool Shows(const RuntimeOffer& offer) const;

private:
    void SendShowEvent();

    Engine::ObjectRef<OfferPage> _page;
    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    Engine::ObjectRef<Engine::UI::Toggle> _toggle;
    std::shared_ptr<OffersTransitionItem> _transitionItem;
    Runtime::ScopedSubscription _next2Current;
};

} // namespace Metagame::Offers
