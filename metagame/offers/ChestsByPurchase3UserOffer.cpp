/*
 * Keeps the opened chests in a list that grows on demand, so an index beyond its end simply counts
 * as unopened.
 */
#include "metagame/offers/ChestsByPurchase3UserOffer.h"

namespace Metagame::Offers {

bool ChestsByPurchase3UserOffer::IsChestOpened(int chestIndex) const {
    return chestIndex >= 0 && static_cast<std::size_t>(chestIndex) < _chestsStatus.size() &&
           _chestsStatus[static_cast<std::size_t>(chestIndex)] == ChestsByPurchase3UserStatus::Opened;
}

void ChestsByPurchase3UserOffer::ReportChestOpened(int chestIndex) {
    if (chestIndex < 0)
        return;
    const auto index = static_cast<std::size_t>(chestIndex);
    // Without this check, reporting a lower index would shrink the list and lose later chests.
    if (_chestsStatus.size() <= index)
        _chestsStatus.resize(index + 1, ChestsByPurchase3UserStatus::None);
    _chestsStatus[index] = ChestsByPurchase3UserStatus::Opened;
}

} // namespace Metagame::Offers
