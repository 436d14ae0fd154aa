/*
 * Ties an offer's page, its optional dot and its transition item together. The constructor sets
 * the page up and listens to the item, and from then on SetVisible configures or discards the
 * page. Destroy has to be called explicitly, as the destructor doesn't do it.
 */
#include "metagame/offers/OffersSwitcherPage.h"

#include "metagame/offers/OfferPage.h"
#include "metagame/offers/OffersTransitionItem.h"
#include "metagame/offers/ShowEvent.h"

#include "core/patterns/EventBusExtension.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace Metagame::Offers {

OffersSwitcherPage::OffersSwitcherPage(OfferPage* page, std::shared_ptr<RuntimeOffer> runtimeOffer,
                                       Engine::UI::Toggle* toggle)
    : _page(page)
    , _runtimeOffer(std::move(runtimeOffer))
    , _toggle(toggle) {
    page->OnCreate(_runtimeOffer);
    _transitionItem = std::make_shared<OffersTransitionItem>(&page->transform());
    _next2Current = _transitionItem->next2Current().SubscribeScoped(
        Runtime::Event<>::Handler::Bind(this, &OffersSwitcherPage::SendShowEvent));
}

OffersSwitcherPage::~OffersSwitcherPage() = default;

void OffersSwitcherPage::SendShowEvent() {
    // The page may be gone or have no event bus; then nothing is sent.
    if (OfferPage* page = _page.Get())
        if (auto* bus = page->eventBus())
            Halvo::Game::Patterns::EventBusExtension::Send(*bus, ShowEvent{});
}

void OffersSwitcherPage::SetVisible(bool visible) {
    // The dot is updated first, so it follows even when the page no longer exists.
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->SetIsOn(visible);
    OfferPage* page = _page.Get();
    if (!page)
        return;
    if (visible)
        page->Configure(_runtimeOffer);
    else
        page->Discard();
}

void OffersSwitcherPage::SetDotActive(bool active) {
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->sceneObject().SetActive(active);
}

void OffersSwitcherPage::Destroy() {
    if (OfferPage* page = _page.Get())
        Engine::Object::Destroy(&page->sceneObject());
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        Engine::Object::Destroy(&toggle->sceneObject());
}

bool OffersSwitcherPage::Shows(const RuntimeOffer& offer) const {
    // Two different RuntimeOffer objects match if they share a user record; the null test keeps
    // offers without a record from all matching each other.
    return _runtimeOffer && (_runtimeOffer.get() == &offer || (offer.user && _runtimeOffer->user == offer.user));
}

} // namespace Metagame::Offers
