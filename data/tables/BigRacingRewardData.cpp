/*
 * Turns the two text cells of a reward step into reward objects. The text alone decides between
 * currency and chest, and a cell that can't be resolved still yields an object, so both pointers
 * are set after InitReward.
 */
#include "data/tables/BigRacingRewardData.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/Log.h"

namespace Metagame::MetagameTablesData::Events {

void BigRacingRewardData::InitReward(const ChestLookup& findChest) {
    _commonRewardData = CreateReward(_commonReward, findChest);
    _premiumRewardData = CreateReward(_premiumReward, findChest);
}

std::shared_ptr<const EventRewardData> BigRacingRewardData::CreateReward(std::string_view cell,
                                                                         const ChestLookup& findChest) {
    // Tested before the lookup, so an id containing ':' never reaches findChest: "Gold:50" is
    // parsed, "chest_a" is looked up.
    if (cell.find(':') != std::string_view::npos) {
        auto reward = std::make_shared<const CurrencyEventRewardData>(IniParser<>::Parse(cell));
        if (!reward->GetPrice()) {
            Runtime::Log::Error("BigRacingRewardData: the reward cell \"" + std::string(cell) +
                                "\" names no currency with an integer amount; the step gives nothing");
        }
        return reward;
    }
    // Calling an empty std::function throws, so a missing lookup counts as finding no chest.
    const Chests::ChestData* chest = findChest ? findChest(cell) : nullptr;
    // An empty cell is a step without that reward, not a mistake.
    if (!chest && !cell.empty()) {
        Runtime::Log::Error("BigRacingRewardData: no chest row has the id \"" + std::string(cell) +
                            "\"; the step gives nothing");
    }
    return std::make_shared<const ChestEventRewardData>(chest);
}

} // namespace Metagame::MetagameTablesData::Events
