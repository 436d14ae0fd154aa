#pragma once

#include "metagame/offers/OfferPageProtoFactory.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The page factories of the window, looked up by the template name an offer row gives.
class OffersSpawner final : public Engine::Component {
public:
    // The first factory whose template page's object is named `prefabName`; none when no factory has it.
    OfferPageProtoFactory* FindFactory(std::string_view prefabName) const;
    void SetFactories(std::vector<OfferPageProtoFactory*> factories);

    HALVO_FIELDS(OffersSpawner, HALVO_FIELD(_offerPageFactories, "_offerPageFactories"))

private:
    std::vector<Engine::ObjectRef<OfferPageProtoFactory>> _offerPageFactories;
};

} // namespace Metagame::Offers
