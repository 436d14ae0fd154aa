#pragma once

#include "data/models/Price.h"
#include "data/tables/CardFilterType.h"
#include "data/tables/ChestData.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/StateChest.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Metagame {

// The kinds of content a chest preview lists.
enum class ChestItemType : std::int32_t {
    Cards = 0,
    Gems = 1,
    Scrolls = 2,
    Crystals = 3,
    Potions = 4,
    Bombs = 5,
    Gold = 6,
    Metal = 7,
    Herbage = 8,
    LotteryTikets = 9,
};
HALVO_ENUM(ChestItemType, Cards, Gems, Scrolls, Crystals, Potions, Bombs, Gold, Metal, Herbage, LotteryTikets)

// One line of a chest preview: the two amounts shown for a kind of content (minimum and maximum); either getter
// may be missing.
struct ChestItemParamInfo {
    ChestItemParamInfo() = default;
    ChestItemParamInfo(Metagame::ChestItemType chestItemType, std::function<std::int32_t()> firstParam,
                       std::function<std::int32_t()> secondParam)
        : ChestItemType(chestItemType)
        , FirstParam(std::move(firstParam))
        , SecondParam(std::move(secondParam)) {}

    Metagame::ChestItemType ChestItemType = Metagame::ChestItemType::Cards;
    std::function<std::int32_t()> FirstParam;
    std::function<std::int32_t()> SecondParam;
};

// The unlock or open button of a slot chest's preview.
struct ChestButtonInfo {
    ChestButtonInfo() = default;
    ChestButtonInfo(MetagameTablesData::Chests::StateChest stateChest, Metagame::Price price, double seconds,
                    std::int64_t unlockedTicks, float pricePerMinute, std::function<void()> buttonAction)
        : UnlockedTicks(unlockedTicks)
        , StateChest(stateChest)
        , ButtonAction(std::move(buttonAction))
        , PricePerMinute(pricePerMinute)
        , Seconds(seconds)
        , Price(std::move(price)) {}

    std::int64_t UnlockedTicks = 0;
    MetagameTablesData::Chests::StateChest StateChest = MetagameTablesData::Chests::StateChest::Empty;
    std::function<void()> ButtonAction;
    // Emeralds per minute of speed-up.
    float PricePerMinute = 0.0f;
    // The opening time.
    double Seconds = 0.0;
    Metagame::Price Price;
};

// What a chest may give, shown before it is opened (the chest info pop-up's input). Filled from a chest row by the
// metagame's chest preview; the battle's win window passes it on.
class ChestFillingInfo {
public:
    ChestFillingInfo() = default;
    // The row outlives the record: the lines read it on every call.
    ChestFillingInfo(const MetagameTablesData::Chests::ChestData& chestData,
                     std::shared_ptr<Metagame::ChestButtonInfo> chestButtonInfo);

    // Rebuilds the lines and the header fields from the row (the button stays).
    void SetChestData(const MetagameTablesData::Chests::ChestData& chestData);

    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> ChestIcon;
    // A localisation term.
    std::string ChestName;
    // All when the chest holds no cards.
    MetagameTablesData::Chests::CardFilterType CardFilterType = MetagameTablesData::Chests::CardFilterType::All;
    std::vector<ChestItemParamInfo> ChestItemParamInfos;
    // None for chests outside the slots.
    std::shared_ptr<Metagame::ChestButtonInfo> ChestButtonInfo;
};

} // namespace Metagame
