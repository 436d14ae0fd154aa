#pragma once

#include "metagame/offers/RuntimeOffer.h"
// Complete: every page's registration reads these fields.
#include "metagame/offers/UserOffersConfig.h"

#include "core/patterns/EventBusComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <memory>

namespace Metagame::Offers {

class OffersAnalytics;

// The base of every offer page: the component a page factory copies and the carousel shows for one offer.
// Derived pages list their own fields with HALVO_FIELDS_DERIVED(Page, OfferPage, ...).
class OfferPage : public Engine::Component {
public:
    using Activator = Runtime::Delegate<void(bool)>;

    OfferPage();

    // Particle effects under the page register here: on while the page is shown, off once it is discarded.
    virtual void RegisterActivator(const Activator& activator);
    virtual void Discard();
    virtual void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) = 0;
    // Runs after the new mark was cleared; may set it again.
    virtual void OnDiscardNewState(const std::shared_ptr<RuntimeOffer>& runtimeOffer);
    // Once, when the carousel makes the page for an offer.
    virtual void OnCreate(const std::shared_ptr<RuntimeOffer>& runtimeOffer);

    void Configure(const std::shared_ptr<RuntimeOffer>& runtimeOffer);
    // Clears the offer's new mark; reports it seen unless the hook set it again; saves the records either way.
    void DiscardNewState();
    // Scaled time.
    Engine::Routine DiscardNewStateAfterDelay(float delay);

    Halvo::Game::Patterns::IEventBus* eventBus() const;
    UserOffersConfig* userOffers() const;
    const std::shared_ptr<RuntimeOffer>& runtimeOffer() const { return _runtimeOffer; }

    void SetTitle(Engine::UI::LocalizedText* title) { _title = title; }
    void SetUserOffers(UserOffersConfig* userOffers);
    void SetEventBus(Halvo::Game::Patterns::EventBusComponent* eventBus);

    HALVO_FIELDS(OfferPage, HALVO_FIELD(_title, "_title"), HALVO_FIELD(_userOffers, "_userOffers"),
                 HALVO_FIELD(_eventBus, "_eventBus"))

protected:
    // The page's bus reaches every component under it, inactive ones included, that takes one.
    void Awake() override;

private:
    Engine::ObjectRef<Engine::UI::LocalizedText> _title;
    Engine::ObjectRef<UserOffersConfig> _userOffers;
    Engine::ObjectRef<Halvo::Game::Patterns::EventBusComponent> _eventBus;
    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    OffersAnalytics* _offersAnalytics = nullptr;
    Runtime::Event<bool> _activator;
};

} // namespace Metagame::Offers
