#pragma once

#include "platform/engine/ObjectRef.h"

#include <memory>

namespace Metagame::Offers {

class OfferItemsModel;
class OffersItemsConfig;
struct RuntimeOffer;

// The items row an offer page shows: the table's first row of the offer's first id, else the shared empty row.
// An unset table is looked up in the content package (and kept).
OfferItemsModel& OfferPageItems(Engine::ObjectRef<OffersItemsConfig>& itemsConfig,
                                const std::shared_ptr<RuntimeOffer>& runtimeOffer);

} // namespace Metagame::Offers
