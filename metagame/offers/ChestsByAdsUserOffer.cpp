/*
 * Keeps one offer's advert count, opened chests and cool-down end, storing the end as a binary
 * date and converting it back on reading.
 */
#include "metagame/offers/ChestsByAdsUserOffer.h"

#include "core/time/GameDateTime.h"

namespace Metagame::Offers {

bool ChestsByAdsUserOffer::IsChestOpened(int chestIndex) const {
    return chestIndex >= 0 && static_cast<std::size_t>(chestIndex) < _chestsStatus.size() &&
           _chestsStatus[static_cast<std::size_t>(chestIndex)] == ChestAdsUserStatus::Opened;
}

void ChestsByAdsUserOffer::ReportChestOpened(int chestIndex) {
    if (chestIndex < 0)
        return;
    const auto index = static_cast<std::size_t>(chestIndex);
    // Chests can be opened out of order: index 2 on an empty list leaves None, None, Opened.
    if (_chestsStatus.size() <= index)
        _chestsStatus.resize(index + 1, ChestAdsUserStatus::None);
    _chestsStatus[index] = ChestAdsUserStatus::Opened;
}

void ChestsByAdsUserOffer::ReportWatchedAds(Runtime::TimeSpan adTimeout) {
    ++_watchedAdsCount;
    Runtime::DateTime expire = Halvo::Core::TimeUtils::GameDateTime::Now() + adTimeout;
    // A time not marked UTC is labelled local first, so ToLocalTime() does not receive an
    // unspecified kind.
    if (expire.Kind() != Runtime::DateTimeKind::Utc)
        expire = Runtime::DateTime::SpecifyKind(expire, Runtime::DateTimeKind::Local);
    _adTimerExpire = expire.ToLocalTime().ToBinary();
}

Runtime::DateTime ChestsByAdsUserOffer::GetAdTimerExpire() const {
    if (_adTimerExpire == 0)
        return {};
    // A stored value that does not decode falls back to the default date.
    return Runtime::DateTime::TryFromBinary(_adTimerExpire).value_or(Runtime::DateTime()).ToLocalTime();
}

} // namespace Metagame::Offers
