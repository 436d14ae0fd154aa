/*
 * Keeps the lottery's running statistics. Both spin methods raise their own spin count and pass
 * each prize to Record, which raises the count for its kind and appends it to the win history.
 * Ticket purchases arrive separately, through the counter hook. The rarity counters are only
 * handed out here: recording a prize does not touch them, so the caller has to advance or reset
 * them.
 */
#include "data/models/LotteryModel.h"

#include "data/models/IncrementCounterInfo.h"
#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <limits>

namespace Metagame {

namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::ChangeAmountReason;

// Saturates instead of wrapping, as inventory counts do.
void AddTo(std::int32_t& count, std::int32_t amount) {
    // Summed in 64 bits, so 2147483647 + 1 is clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(count) + amount;
    count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

} // namespace

LotteryModel::LotteryModel()
    : _rareSpinCounts(2) {}

void LotteryModel::Clear() {
    _goldRewardedCount = 0;
    _darkCristalsRewardedCount = 0;
    _helpersRewardedCount = 0;
    _purchasedTicketCount = 0;
    _oneSpinCount = 0;
    _tenSpinCount = 0;
    _firstSpin = false;
    for (std::optional<RareSpinCount>& slot : _rareSpinCounts) {
        // A slot never asked for stays empty instead of being created.
        if (slot) {
            slot->Clear();
        }
    }
}

RareSpinCount& LotteryModel::Slot(std::size_t index) {
    if (_rareSpinCounts.size() <= index) {
        // Growing may move the slots, which ends references returned by earlier calls.
        _rareSpinCounts.resize(index + 1);
    }
    std::optional<RareSpinCount>& slot = _rareSpinCounts[index];
    if (!slot) {
        slot.emplace();
    }
    return *slot;
}

void LotteryModel::OneSpin(const ILotteryReward& reward) {
    AddTo(_oneSpinCount, 1);
    Record(reward);
}

void LotteryModel::TenSpin(const std::vector<SpinReward>& rewards) {
    AddTo(_tenSpinCount, 1);
    for (const SpinReward& reward : rewards) {
        // The kind paired with the prize is not used; Record reads the item type from the row
        // itself.
        Record(reward.first.get());
    }
}

std::vector<HistoryWinLotteryModel>& LotteryModel::GetWinHistory() {
    if (!_winHistory) {
        _winHistory.emplace();
    }
    return *_winHistory;
}

void LotteryModel::RefreshTicketsStatistics(const BaseCounterInfo& info) {
    // Null for any other sort of counter info, which is then ignored.
    const auto* increment = dynamic_cast<const IncrementCounterInfo*>(&info);
    if (increment && increment->ItemType == ItemType::CurrencyLotteryTickets &&
        increment->Reason == ChangeAmountReason::ExchangeCurrencies) {
        AddTo(_purchasedTicketCount, increment->Count);
    }
}

void LotteryModel::Record(const ILotteryReward& reward) {
    switch (reward.RewardItemType()) {
    case ItemType::PlayerHelperItem:
        AddTo(_helpersRewardedCount, 1);
        break;
    case ItemType::CurrencyDarkCrystals:
        AddTo(_darkCristalsRewardedCount, 1);
        break;
    case ItemType::CurrencyGold:
        AddTo(_goldRewardedCount, 1);
        break;
    // Other kinds raise no count but still enter the history below.
    default:
        break;
    }
    // A prize cell that does not read as amounts counts as no amount rather than failing the spin's record.
    const std::optional<InventoryPrice> price = reward.GetPrice();
    // Only the first amount is kept: a prize of 100 gold and 50 metal is listed with 100.
    const std::int32_t count = price && !price->IsEmpty() ? price->Currencies().front().Count() : 0;
    GetWinHistory().emplace_back(reward.RewardItemType(), reward.Name(), count, Runtime::DateTime::Now().Ticks());
}

} // namespace Metagame
