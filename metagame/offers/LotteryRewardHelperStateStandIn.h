#pragma once

#include "platform/engine/Component.h"
#include "ui/metagame/ILotteryRewardHelperStateView.h"

#include <functional>
#include <utility>

namespace Metagame::Offers {

// Holds the lottery's player-helper reward view's place in the map scene until the lottery is built: keeps what it
// was given and whether it is open.
class LotteryRewardHelperStateStandIn final : public Engine::Component,
                                              public UI::Metagame::Windows::MainWindow::ILotteryRewardHelperStateView {
public:
    void SetReward(const MetagameTablesData::LotteryRewardData* rewardData, const Store::PlayerHelperInfo& info,
                   std::function<void()> infoAction) override {
        _reward = rewardData;
        _info = info;
        _infoAction = std::move(infoAction);
    }
    void Open() override { _opened = true; }
    void Close() override { _opened = false; }

    // The info button.
    void PressInfo() const {
        if (_infoAction)
            _infoAction();
    }
    const MetagameTablesData::LotteryRewardData* reward() const { return _reward; }
    const Store::PlayerHelperInfo& info() const { return _info; }
    bool opened() const { return _opened; }

private:
    const MetagameTablesData::LotteryRewardData* _reward = nullptr;
    Store::PlayerHelperInfo _info;
    std::function<void()> _infoAction;
    bool _opened = false;
};

} // namespace Metagame::Offers
