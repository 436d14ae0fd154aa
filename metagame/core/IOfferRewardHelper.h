#pragma once

#include "data/inventory/PlayerHelperInfo.h"

#include <optional>
#include <string_view>

namespace Metagame::MetagameTablesData {
class MetagameData;
class LotteryRewardData;
namespace PlayerHelpers {
class PlayerHelperAbilityData;
}
} // namespace Metagame::MetagameTablesData

namespace Metagame {

// What the reward pop-ups ask of the map scene root about player-helper prizes. Implemented by that root.
class IOfferRewardHelper {
public:
    virtual ~IOfferRewardHelper() = default;
    // None before the tables are loaded.
    virtual const MetagameTablesData::MetagameData* GetMetagameData() const = 0;
    // The first lottery reward row whose price names the item as its first currency; none without one.
    virtual const MetagameTablesData::LotteryRewardData* GetPlayerHelperRewardData(std::string_view itemId) const = 0;
    virtual std::optional<Store::PlayerHelperInfo> GetPlayerHelperInfo(std::string_view phID) const = 0;
    virtual const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*
    GetPlayerHelperAbilityData(std::string_view phID) const = 0;
};

} // namespace Metagame
