/*
 * Connects one card to the page through the event bus in both directions: a tap sends the card's
 * step, and a progress event switches between its received and not-received look. The card keeps
 * no received state of its own.
 */
#include "metagame/offers/GlimwickPromoCard.h"

#include "metagame/offers/GlimwickPromo.h"
#include "metagame/offers/PromoCardClickEvent.h"

#include <algorithm>

namespace Metagame::Offers {

using Halvo::Game::Patterns::BusEvent;

void GlimwickPromoCard::Inject(Halvo::Game::Patterns::IEventBus* eventBus) {
    // Must run while _eventBus still names the old bus, so that injecting again leaves no handler
    // behind on it.
    Unsubscribe();
    _eventBus = eventBus;
    if (eventBus)
        eventBus->Subscribe<ProgressChangedEvent>(
            GlimwickPromo::ProgressChanged,
            BusEvent<ProgressChangedEvent>::Bind(this, &GlimwickPromoCard::OnProgressChanged));
}

void GlimwickPromoCard::OnClick() {
    if (Halvo::Game::Patterns::IEventBus* bus = _eventBus.Get())
        bus->Send(GlimwickPromoCardClickEventId, PromoCardClickEvent{_cardType});
}

void GlimwickPromoCard::OnDestroy() {
    Unsubscribe();
}

void GlimwickPromoCard::OnProgressChanged(const ProgressChangedEvent& e) {
    // An empty list, or one without this card's step, shows the not-received container.
    const bool received = std::find(e.Received.begin(), e.Received.end(), _cardType) != e.Received.end();
    if (Engine::SceneObject* container = _receivedContainer.Get())
        container->SetActive(received);
    if (Engine::SceneObject* container = _notReceivedContainer.Get())
        container->SetActive(!received);
}

void GlimwickPromoCard::Unsubscribe() {
    if (Halvo::Game::Patterns::IEventBus* bus = _eventBus.Get())
        bus->UnSubscribe<ProgressChangedEvent>(
            GlimwickPromo::ProgressChanged,
            BusEvent<ProgressChangedEvent>::Bind(this, &GlimwickPromoCard::OnProgressChanged));
    _eventBus = nullptr;
}

} // namespace Metagame::Offers
