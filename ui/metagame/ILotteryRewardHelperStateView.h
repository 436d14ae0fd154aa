#pragma once

#include "data/inventory/PlayerHelperInfo.h"

#include <functional>

namespace Metagame::MetagameTablesData {
class LotteryRewardData;
}

namespace UI::Metagame::Windows::MainWindow {

// The lottery's view of a won player helper: its stars, name and duplicate or currency group; its info button runs
// the info action alone. A window of its own.
class ILotteryRewardHelperStateView {
public:
    virtual ~ILotteryRewardHelperStateView() = default;
    virtual void SetReward(const ::Metagame::MetagameTablesData::LotteryRewardData* rewardData,
                           const ::Metagame::Store::PlayerHelperInfo& info, std::function<void()> infoAction) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
