#pragma once

namespace Metagame::MetagameTablesData {
class LotteryRewardData;
}

namespace UI::Metagame::Windows::MainWindow {

// The lottery's reward animation: the prize's look, then its start, skip and hard-end triggers.
class ILotteryAnimationController {
public:
    virtual ~ILotteryAnimationController() = default;
    virtual void SetReward(const ::Metagame::MetagameTablesData::LotteryRewardData* reward) = 0;
    virtual void PlayAnimation() = 0;
    virtual void SkipAnimation() = 0;
    // Clears the shown reward.
    virtual void HardCloseAnimation() = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
