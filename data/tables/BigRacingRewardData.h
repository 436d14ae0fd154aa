#pragma once

#include "data/tables/EventRewardData.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Metagame::MetagameTablesData::Events {

// One step of an event's reward track: the event currency it takes and its free and premium rewards. A reward cell
// is either "Currency:amount" or the id of a chest row.
class BigRacingRewardData {
public:
    // The chest row of an id, or null.
    using ChestLookup = std::function<const Chests::ChestData*(std::string_view id)>;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }
    std::int32_t AmountEventCurrency() const { return _amountEventCurrency; }
    const std::string& CommonReward() const { return _commonReward; }
    void SetCommonReward(std::string value) { _commonReward = std::move(value); }
    const std::string& PremiumReward() const { return _premiumReward; }
    void SetPremiumReward(std::string value) { _premiumReward = std::move(value); }

    // Run once at start-up with the chest table: makes both rewards from their cells.
    template <typename ChestRows> void InitReward(const ChestRows& chests) {
        InitReward(ChestLookup([&chests](std::string_view id) -> const Chests::ChestData* {
            for (const auto& chest : chests) {
                if (chest.ID() == id) {
                    return &chest;
                }
            }
            return nullptr;
        }));
    }
    void InitReward(const ChestLookup& findChest);
    // A cell with ':' is a currency reward, any other a chest reward with the first chest of exactly that id. A
    // cell that reads as neither still gives its kind of reward, empty, and logs an error.
    static std::shared_ptr<const EventRewardData> CreateReward(std::string_view cell, const ChestLookup& findChest);

    // Null until InitReward ran.
    const std::shared_ptr<const EventRewardData>& GetCommonRewardData() const { return _commonRewardData; }
    const std::shared_ptr<const EventRewardData>& GetPremiumRewardData() const { return _premiumRewardData; }

    HALVO_FIELDS(BigRacingRewardData, HALVO_FIELD(_level, "_level"),
                 HALVO_FIELD(_amountEventCurrency, "_amountEventCurrency"), HALVO_FIELD(_commonReward, "_commonReward"),
                 HALVO_FIELD(_premiumReward, "_premiumReward"))

private:
    std::int32_t _level = 0;
    std::int32_t _amountEventCurrency = 0;
    std::string _commonReward;
    std::string _premiumReward;
    // Shared and immutable, so that the tables stay copyable.
    std::shared_ptr<const EventRewardData> _commonRewardData;
    std::shared_ptr<const EventRewardData> _premiumRewardData;
};

} // namespace Metagame::MetagameTablesData::Events
