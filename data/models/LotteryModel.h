#pragma once

#include "data/models/BaseCounterInfo.h"
#include "data/models/HistoryWinLotteryModel.h"
#include "data/models/ILotteryReward.h"
#include "data/models/LotteryRewardType.h"
#include "data/models/OptionalJson.h"
#include "data/models/RareSpinCount.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Metagame {

// The lottery's saved statistics: spins made, prizes of the counted kinds, tickets bought by exchange, the two
// rarity counters the lottery draws by, and every prize won. Counts stop at their largest value instead of wrapping.
class LotteryModel {
public:
    // One prize of a ten-spin, with its kind as the window shows it.
    using SpinReward = std::pair<std::reference_wrapper<const ILotteryReward>, LotteryRewardType>;

    LotteryModel();

    // Every count 0 and the first spin not made; the win history stays.
    void Clear();

    // Spins since the last epic prize.
    RareSpinCount& GetEpicSpinCount() { return Slot(EpicSlot); }
    // Spins since the last legendary prize.
    RareSpinCount& GetLegendarySpinCount() { return Slot(LegendarySlot); }

    bool HadFirstSpin() const { return _firstSpin; }
    void FirstSpin() { _firstSpin = true; }

    // Counts the spin, then records its prize.
    void OneSpin(const ILotteryReward& reward);
    // Counts the ten-spin once, then records each prize in order.
    void TenSpin(const std::vector<SpinReward>& rewards);

    // Oldest first, without limit.
    std::vector<HistoryWinLotteryModel>& GetWinHistory();

    std::int32_t GetOneSpinCount() const { return _oneSpinCount; }
    std::int32_t GetTenSpinCount() const { return _tenSpinCount; }
    std::int32_t GetGoldRewardedCount() const { return _goldRewardedCount; }
    std::int32_t GetDarkCristalsRewardedCount() const { return _darkCristalsRewardedCount; }
    std::int32_t GetHelpersRewardedCount() const { return _helpersRewardedCount; }
    std::int32_t GetPurchasedTickets() const { return _purchasedTicketCount; }

    // A counter hook on lottery tickets: counts the tickets gained by currency exchange and ignores anything else.
    void RefreshTicketsStatistics(const BaseCounterInfo& info);

    bool operator==(const LotteryModel&) const = default;

    HALVO_FIELDS(LotteryModel, HALVO_FIELD(_goldRewardedCount, "_goldRewardedCount"),
                 HALVO_FIELD(_darkCristalsRewardedCount, "_darkCristalsRewardedCount"),
                 HALVO_FIELD(_helpersRewardedCount, "_helpersRewardedCount"),
                 HALVO_FIELD(_purchasedTicketCount, "_purchasedTicketCount"),
                 HALVO_FIELD(_oneSpinCount, "_oneSpinCount"), HALVO_FIELD(_tenSpinCount, "_tenSpinCount"),
                 HALVO_FIELD(_rareSpinCounts, "_rareSpinCounts"), HALVO_FIELD(_firstSpin, "_firstSpin"),
                 HALVO_FIELD(_winHistory, "_winHistory"))

private:
    static constexpr std::size_t EpicSlot = 0;
    static constexpr std::size_t LegendarySlot = 1;

    // The counter of a slot, created when empty. A saved array shorter than two slots grows to two.
    RareSpinCount& Slot(std::size_t index);
    void Record(const ILotteryReward& reward);

    std::int32_t _goldRewardedCount = 0;
    std::int32_t _darkCristalsRewardedCount = 0;
    std::int32_t _helpersRewardedCount = 0;
    std::int32_t _purchasedTicketCount = 0;
    std::int32_t _oneSpinCount = 0;
    std::int32_t _tenSpinCount = 0;
    // Empty slots until the lottery first asks for them.
    std::vector<std::optional<RareSpinCount>> _rareSpinCounts;
    bool _firstSpin = false;
    // None until the first prize.
    std::optional<std::vector<HistoryWinLotteryModel>> _winHistory;
};

} // namespace Metagame
