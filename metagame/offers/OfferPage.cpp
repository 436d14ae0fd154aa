/*
 * Binds one offer at a time to a page and settles its new mark. Configure stores the offer, lets
 * the derived page fill itself, switches the registered effects on and then clears the mark;
 * Discard switches the effects off again and stops the page's coroutines.
 */
#include "metagame/offers/OfferPage.h"

#include "metagame/offers/InjectExtension.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersAnalytics.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/patterns/EventBusComponent.h"

namespace Metagame::Offers {

OfferPage::OfferPage()
    : _offersAnalytics(&OffersAnalytics::instance()) {}

void OfferPage::RegisterActivator(const Activator& activator) {
    _activator.Subscribe(activator);
}

void OfferPage::Awake() {
    InjectExtension::InjectChildren(this, eventBus());
}

void OfferPage::Discard() {
    _activator.Raise(false);
    // Also ends a delayed clearing of the new mark that runs on this page, so an offer whose page
    // closed early stays new.
    StopAllCoroutines();
}

void OfferPage::OnDiscardNewState(const std::shared_ptr<RuntimeOffer>&) {}

void OfferPage::OnCreate(const std::shared_ptr<RuntimeOffer>&) {}

void OfferPage::Configure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    _runtimeOffer = runtimeOffer;
    if (Engine::UI::LocalizedText* title = _title.Get(); title && runtimeOffer && runtimeOffer->model)
        title->SetTerm(runtimeOffer->model->title());
    // Runs before the mark is cleared, so a derived page can still read isNew here.
    OnConfigure(runtimeOffer);
    _activator.Raise(true);
    DiscardNewState();
}

void OfferPage::DiscardNewState() {
    // Held: the hook may hand the page another offer.
    const std::shared_ptr<RuntimeOffer> offer = _runtimeOffer;
    if (!offer || !offer->user || !offer->user->isNew)
        return;
    // Cleared before the hook so that the hook can set it again; the test after the hook then
    // tells the two cases apart. A second call stops at the guard above, so one mark gives at most
    // one seen report.
    offer->user->isNew = false;
    OnDiscardNewState(offer);
    if (!offer->user->isNew && offer->model)
        _offersAnalytics->ReportOfferSeen(offer->model->id());
    if (UserOffersConfig* records = _userOffers.Get())
        records->Save();
}

Engine::Routine OfferPage::DiscardNewStateAfterDelay(float delay) {
    co_await Engine::WaitForSeconds{delay};
    DiscardNewState();
}

UserOffersConfig* OfferPage::userOffers() const {
    return _userOffers.Get();
}

void OfferPage::SetUserOffers(UserOffersConfig* userOffers) {
    _userOffers = userOffers;
}

void OfferPage::SetEventBus(Halvo::Game::Patterns::EventBusComponent* eventBus) {
    _eventBus = eventBus;
}

Halvo::Game::Patterns::IEventBus* OfferPage::eventBus() const {
    return _eventBus.Get();
}

} // namespace Metagame::Offers
