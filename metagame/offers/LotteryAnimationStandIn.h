/*
 * Implements the lottery animation interface without animating: each call appends its name to a
 * list, and the latest reward pointer is kept until a hard close. SetReward, PlayAnimation,
 * HardCloseAnimation leaves three names and a null reward, whereas SkipAnimation keeps the reward.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/metagame/ILotteryAnimationController.h"

#include <string>
#include <vector>

namespace Metagame::Offers {

// Holds the lottery reward animation's place in the map scene until the lottery is built: records its calls.
class LotteryAnimationStandIn final : public Engine::Component,
                                      public UI::Metagame::Windows::MainWindow::ILotteryAnimationController {
public:
    void SetReward(const MetagameTablesData::LotteryRewardData* reward) override {
        _reward = reward;
        _calls.emplace_back("SetReward");
    }
    void PlayAnimation() override { _calls.emplace_back("PlayAnimation"); }
    void SkipAnimation() override { _calls.emplace_back("SkipAnimation"); }
    void HardCloseAnimation() override {
        _reward = nullptr;
        _calls.emplace_back("HardCloseAnimation");
    }

    const MetagameTablesData::LotteryRewardData* reward() const { return _reward; }
    const std::vector<std::string>& calls() const { return _calls; }

private:
    // Not owned; the reward data must outlive its use through reward().
    const MetagameTablesData::LotteryRewardData* _reward = nullptr;
    // Names in call order, repeats included.
    std::vector<std::string> _calls;
};

} // namespace Metagame::Offers
