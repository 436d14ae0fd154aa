/*
 * Finds a page factory by scanning the stored references in order; SetFactories replaces that list
 * whole.
 */
#include "metagame/offers/OffersSpawner.h"

#include "metagame/offers/OfferPage.h"

namespace Metagame::Offers {

OfferPageProtoFactory* OffersSpawner::FindFactory(std::string_view prefabName) const {
    for (const auto& entry : _offerPageFactories) {
        // An empty reference or a factory without a prototype is passed over, so it never matches
        // a name.
        OfferPageProtoFactory* factory = entry.Get();
        const OfferPage* proto = factory ? factory->prototype() : nullptr;
        if (proto && proto->name() == prefabName)
            return factory;
    }
    return nullptr;
}

void OffersSpawner::SetFactories(std::vector<OfferPageProtoFactory*> factories) {
    _offerPageFactories.clear();
    for (OfferPageProtoFactory* factory : factories)
        _offerPageFactories.emplace_back(factory);
}

} // namespace Metagame::Offers
