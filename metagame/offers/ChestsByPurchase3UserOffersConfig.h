#pragma once

#include "metagame/offers/ChestsByPurchase3UserOffers.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/JsonForms.h"
#include "services/users/HalvoUserModel.h"

#include <string>
#include <string_view>

namespace Metagame::Offers {

// The chests-for-purchases progress over the user file "ChestsByPurchase3UserOffers", apart from the main save.
// Load replaces the entries in memory when the file exists; the two reports save at once.
class ChestsByPurchase3UserOffersConfig final : public Engine::DataAsset,
                                                public Halvo::Users::HalvoUserModel<ChestsByPurchase3UserOffers> {
public:
    static constexpr std::string_view resourcePath = "Offers/ChestsByPurchase3UserOffersConfig";

    // The entry of that offer, or null.
    ChestsByPurchase3UserOffer* operator[](std::string_view id);
    const ChestsByPurchase3UserOffer* operator[](std::string_view id) const;
    // The entry of that offer, appended fresh when there is none; not saved.
    ChestsByPurchase3UserOffer& GetOrAdd(const std::string& id);
    // 0 without an entry.
    int GetProgress(std::string_view id) const;
    bool IsChestOpened(std::string_view id, int chestIndex) const;
    void ReportChestOpened(const std::string& id, int chestIndex);
    void IncrementProgress(const std::string& id, int itemCount);
};

} // namespace Metagame::Offers

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Metagame::Offers::ChestsByPurchase3UserOffers)
