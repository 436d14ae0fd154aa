/*
 * Stores chests-for-adverts progress by offer id, searching the loaded entries in order. Readers
 * answer zero, false or a default date for an unknown id and add nothing; the two report methods
 * create the entry when needed, change it and save at once.
 */
#include "metagame/offers/ChestsByAdsUserOffersConfig.h"

#include "platform/runtime/Json.h"

#include <algorithm>

HALVO_JSON_INSTANTIATE(Metagame::Offers::ChestsByAdsUserOffers)

namespace Metagame::Offers {

// The pointer leads into the vector, so it must not be kept past a GetOrAdd() that appends, which
// can move the entries.
ChestsByAdsUserOffer* ChestsByAdsUserOffersConfig::operator[](std::string_view id) {
    auto& entries = data().userOffers;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id() == id; });
    return found == entries.end() ? nullptr : &*found;
}

const ChestsByAdsUserOffer* ChestsByAdsUserOffersConfig::operator[](std::string_view id) const {
    const auto& entries = data().userOffers;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id() == id; });
    return found == entries.end() ? nullptr : &*found;
}

// An id is added only after the lookup fails, which keeps one entry per offer; use the reference
// before the next addition.
ChestsByAdsUserOffer& ChestsByAdsUserOffersConfig::GetOrAdd(const std::string& id) {
    if (ChestsByAdsUserOffer* entry = (*this)[id])
        return *entry;
    return data().userOffers.emplace_back(id);
}

int ChestsByAdsUserOffersConfig::GetWatchedAds(std::string_view id) const {
    const ChestsByAdsUserOffer* entry = (*this)[id];
    return entry ? entry->watchedAdsCount() : 0;
}

bool ChestsByAdsUserOffersConfig::IsChestOpened(std::string_view id, int chestIndex) const {
    const ChestsByAdsUserOffer* entry = (*this)[id];
    return entry && entry->IsChestOpened(chestIndex);
}

Runtime::DateTime ChestsByAdsUserOffersConfig::GetAdTimerExpire(std::string_view id) const {
    const ChestsByAdsUserOffer* entry = (*this)[id];
    return entry ? entry->GetAdTimerExpire() : Runtime::DateTime();
}

void ChestsByAdsUserOffersConfig::ReportChestOpened(const std::string& id, int chestIndex) {
    GetOrAdd(id).ReportChestOpened(chestIndex);
    Save();
}

void ChestsByAdsUserOffersConfig::ReportWatchedAds(const std::string& id, Runtime::TimeSpan adTimeout) {
    // Count and expiry change in one call, so a single save stores both.
    GetOrAdd(id).ReportWatchedAds(adTimeout);
    Save();
}

} // namespace Metagame::Offers
