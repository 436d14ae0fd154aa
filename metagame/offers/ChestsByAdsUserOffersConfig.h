#pragma once

#include "metagame/offers/ChestsByAdsUserOffers.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonForms.h"
#include "platform/runtime/TimeSpan.h"
#include "services/users/HalvoUserModel.h"

#include <string>
#include <string_view>

namespace Metagame::Offers {

// The chests-for-adverts progress over the user file "ChestsByAdsUserOffers", apart from the main save. Load
// replaces the entries in memory when the file exists; the two reports save at once.
class ChestsByAdsUserOffersConfig final : public Engine::DataAsset,
                                          public Halvo::Users::HalvoUserModel<ChestsByAdsUserOffers> {
public:
    static constexpr std::string_view resourcePath = "Offers/ChestsByAdsUserOffersConfig";

    // The entry of that offer, or null.
    ChestsByAdsUserOffer* operator[](std::string_view id);
    const ChestsByAdsUserOffer* operator[](std::string_view id) const;
    // The entry of that offer, appended fresh when there is none; not saved.
    ChestsByAdsUserOffer& GetOrAdd(const std::string& id);
    // 0 without an entry.
    int GetWatchedAds(std::string_view id) const;
    bool IsChestOpened(std::string_view id, int chestIndex) const;
    // The zero date without an entry.
    Runtime::DateTime GetAdTimerExpire(std::string_view id) const;
    void ReportChestOpened(const std::string& id, int chestIndex);
    void ReportWatchedAds(const std::string& id, Runtime::TimeSpan adTimeout);
};

} // namespace Metagame::Offers

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Metagame::Offers::ChestsByAdsUserOffers)
