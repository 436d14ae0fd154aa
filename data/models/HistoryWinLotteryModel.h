#pragma once

#include "data/models/ItemType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame {

// One prize won in the lottery, as the win history keeps and the lottery window lists it.
struct HistoryWinLotteryModel {
    HistoryWinLotteryModel() = default;
    HistoryWinLotteryModel(Metagame::MetagameTablesData::ItemType itemType, std::string name, std::int32_t count,
                           std::int64_t ticks)
        : ItemType(itemType)
        , Name(std::move(name))
        , Count(count)
        , Ticks(ticks) {}

    Metagame::MetagameTablesData::ItemType ItemType = Metagame::MetagameTablesData::ItemType::Unknown;
    std::string Name;
    std::int32_t Count = 0;
    // Device local time of the win, as a tick count.
    std::int64_t Ticks = 0;

    bool operator==(const HistoryWinLotteryModel&) const = default;

    HALVO_FIELDS(HistoryWinLotteryModel, HALVO_FIELD(ItemType, "ItemType"), HALVO_FIELD(Name, "Name"),
                 HALVO_FIELD(Count, "Count"), HALVO_FIELD(Ticks, "Ticks"))
};

} // namespace Metagame
