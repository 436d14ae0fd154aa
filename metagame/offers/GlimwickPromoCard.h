#pragma once

#include "metagame/offers/GlimwickRewardType.h"
#include "metagame/offers/ProgressChangedEvent.h"

#include "core/patterns/IEventBus.h"
#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"

#include <string_view>

namespace Metagame::Offers {

// One step's card on the cross-promotion page: shows whether the step was rewarded and opens the step when tapped.
class GlimwickPromoCard : public Engine::Component,
                          public Halvo::Game::Patterns::Injectors::IInject<Halvo::Game::Patterns::IEventBus*> {
public:
    static constexpr std::string_view GlimwickPromoCardClickEventId = "PromoCardClick";

    // Listens to the page's progress on this bus.
    void Inject(Halvo::Game::Patterns::IEventBus* eventBus) override;
    // Sends PromoCardClickEvent with the card's step.
    void OnClick();

    GlimwickRewardType cardType() const { return _cardType; }

    HALVO_FIELDS(GlimwickPromoCard, HALVO_FIELD(_cardType, "_cardType"),
                 HALVO_FIELD(_receivedContainer, "_receivedContainer"),
                 HALVO_FIELD(_notReceivedContainer, "_notReceivedContainer"))

protected:
    void OnDestroy() override;

private:
    void OnProgressChanged(const ProgressChangedEvent& e);
    void Unsubscribe();

    GlimwickRewardType _cardType = GlimwickRewardType::Video;
    Engine::ObjectRef<Engine::SceneObject> _receivedContainer;
    Engine::ObjectRef<Engine::SceneObject> _notReceivedContainer;
    Engine::InterfaceRef<Halvo::Game::Patterns::IEventBus> _eventBus;
};

} // namespace Metagame::Offers
