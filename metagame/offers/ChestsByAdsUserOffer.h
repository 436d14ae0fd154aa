#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::Offers {

// Whether the chest at an index of a chests-for-adverts offer was opened.
enum class ChestAdsUserStatus : std::int32_t {
    None = 0,
    Opened = 1,
};

HALVO_ENUM(ChestAdsUserStatus, None, Opened)

// The player's progress on one chests-for-adverts offer: adverts watched, the cool-down's end and the opened
// chests.
class ChestsByAdsUserOffer {
public:
    ChestsByAdsUserOffer() = default;
    explicit ChestsByAdsUserOffer(std::string id)
        : _id(std::move(id)) {}

    const std::string& id() const { return _id; }
    int watchedAdsCount() const { return _watchedAdsCount; }
    const std::vector<ChestAdsUserStatus>& chestsStatus() const { return _chestsStatus; }

    // The list reaches the index and holds Opened there.
    bool IsChestOpened(int chestIndex) const;
    // Pads the list with None up to the index, then sets Opened there; a negative index changes nothing.
    void ReportChestOpened(int chestIndex);
    // One more advert; the cool-down ends `adTimeout` after the game clock's now.
    void ReportWatchedAds(Runtime::TimeSpan adTimeout);
    // As a local time of the game clock; the zero date before the first advert.
    Runtime::DateTime GetAdTimerExpire() const;

    HALVO_FIELDS(ChestsByAdsUserOffer, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_watchedAdsCount, "_watchedAdsCount"),
                 HALVO_FIELD(_chestsStatus, "_chestsStatus"), HALVO_FIELD(_adTimerExpire, "_adTimerExpire"))

private:
    std::string _id;
    int _watchedAdsCount = 0;
    std::vector<ChestAdsUserStatus> _chestsStatus;
    // The binary date form of the offer records: ticks with the local kind.
    std::int64_t _adTimerExpire = 0;
};

} // namespace Metagame::Offers
