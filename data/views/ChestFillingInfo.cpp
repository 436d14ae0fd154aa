/*
 * Turns a chest row into a preview: seven lines in a fixed order, plus a card filter, icon and
 * name. The lines hold getters that go back to the row on each call, while the other fields are
 * read once per SetChestData.
 */
#include "data/views/ChestFillingInfo.h"

namespace Metagame {

using MetagameTablesData::Chests::ChestData;

ChestFillingInfo::ChestFillingInfo(const ChestData& chestData,
                                   std::shared_ptr<Metagame::ChestButtonInfo> chestButtonInfo)
    : ChestButtonInfo(std::move(chestButtonInfo)) {
    SetChestData(chestData);
}

void ChestFillingInfo::SetChestData(const ChestData& chestData) {
    // The stored getters copy this pointer and not the record's, so a copied record still reads
    // the same row.
    const ChestData* row = &chestData;
    // Getters, not values: research that changes later shows in a preview already built.
    const auto line = [this](Metagame::ChestItemType type, auto first, auto second) {
        ChestItemParamInfos.emplace_back(type, first, second);
    };
    // Without this a second call would leave 14 lines instead of seven.
    ChestItemParamInfos.clear();
    // Cards have one total and no range, so the second getter is a constant 0.
    line(
        Metagame::ChestItemType::Cards, [row] { return row->TotalCardCount(); }, [] { return 0; });
    line(
        Metagame::ChestItemType::Scrolls, [row] { return row->MinScrolls(); }, [row] { return row->MaxScrolls(); });
    line(
        Metagame::ChestItemType::LotteryTikets, [row] { return row->MinLotteryTickets(); },
        [row] { return row->MaxLotteryTickets(); });
    line(
        Metagame::ChestItemType::Herbage, [row] { return row->GetMinHerbage(); },
        [row] { return row->GetMaxHerbage(); });
    line(
        Metagame::ChestItemType::Metal, [row] { return row->GetMinMetal(); }, [row] { return row->GetMaxMetal(); });
    line(
        Metagame::ChestItemType::Gems, [row] { return row->MinEmerald(); }, [row] { return row->MaxEmerald(); });
    // Both getters read the same amount, so minimum equals maximum.
    line(
        Metagame::ChestItemType::Gold, [row] { return row->Gold(); }, [row] { return row->Gold(); });
    // A total of 0 gives All whatever filter the row names; from 1 up the row's filter stands.
    CardFilterType = row->TotalCardCount() < 1 ? MetagameTablesData::Chests::CardFilterType::All : row->CardFilter();
    ChestIcon = row->IconSprite();
    ChestName = row->FullName();
}

} // namespace Metagame
