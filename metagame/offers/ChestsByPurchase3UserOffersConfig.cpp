/*
 * Finds and changes the offer entries held in memory by the user model. Both reports go through
 * GetOrAdd, so the first one for an offer creates its entry, and then save; the const reads treat
 * a missing entry as no progress and add nothing.
 */
#include "metagame/offers/ChestsByPurchase3UserOffersConfig.h"

#include "platform/runtime/Json.h"

#include <algorithm>

HALVO_JSON_INSTANTIATE(Metagame::Offers::ChestsByPurchase3UserOffers)

namespace Metagame::Offers {

// Searches linearly and returns a pointer into the vector, valid only until the list grows or is
// replaced.
ChestsByPurchase3UserOffer* ChestsByPurchase3UserOffersConfig::operator[](std::string_view id) {
    auto& entries = data().userOffers;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id() == id; });
    return found == entries.end() ? nullptr : &*found;
}

const ChestsByPurchase3UserOffer* ChestsByPurchase3UserOffersConfig::operator[](std::string_view id) const {
    const auto& entries = data().userOffers;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id() == id; });
    return found == entries.end() ? nullptr : &*found;
}

// Appending may reallocate the vector, so don't hold pointers or references to other entries
// across this call.
ChestsByPurchase3UserOffer& ChestsByPurchase3UserOffersConfig::GetOrAdd(const std::string& id) {
    if (ChestsByPurchase3UserOffer* entry = (*this)[id])
        return *entry;
    return data().userOffers.emplace_back(id);
}

int ChestsByPurchase3UserOffersConfig::GetProgress(std::string_view id) const {
    const ChestsByPurchase3UserOffer* entry = (*this)[id];
    return entry ? entry->progress() : 0;
}

bool ChestsByPurchase3UserOffersConfig::IsChestOpened(std::string_view id, int chestIndex) const {
    const ChestsByPurchase3UserOffer* entry = (*this)[id];
    return entry && entry->IsChestOpened(chestIndex);
}

void ChestsByPurchase3UserOffersConfig::ReportChestOpened(const std::string& id, int chestIndex) {
    GetOrAdd(id).ReportChestOpened(chestIndex);
    Save();
}

// Adds to the total: counts of 30 and then 20 leave 50.
void ChestsByPurchase3UserOffersConfig::IncrementProgress(const std::string& id, int itemCount) {
    GetOrAdd(id).IncrementProgress(itemCount);
    Save();
}

} // namespace Metagame::Offers
