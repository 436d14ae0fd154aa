#pragma once

#include "metagame/core/ILotteryController.h"
#include "metagame/store/LotteryRefreshInfo.h"

#include "data/global/IMusicManager.h"
#include "data/models/LotteryRewardType.h"
#include "data/models/Price.h"
#include "data/tables/LotteryRewardData.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
class LotteryModel;
namespace Inventory {
class Inventory;
}
namespace MetagameTablesData {
class MetagameData;
}
} // namespace Metagame

namespace Metagame::Store {

// The lottery wheel: charges the tickets of one or ten spins, draws each prize by weighted chance among the
// available prize rows (a fixed first prize, then pity counters forcing an epic or legendary prize), grants it
// and keeps the statistics in the saved model. A spin that could draw nothing is refused before it is charged.
// Made by the map-scene root, disposed with the map. Main thread only.
class LotteryController final : public ILotteryController {
public:
    using LotteryRewardData = MetagameTablesData::LotteryRewardData;
    // A uniform float in [low, high], both ends included.
    using RandomRange = std::function<float(float low, float high)>;

    // The tables, the inventory and the model are required and outlive the controller, or at least its Dispose;
    // without the UI controller nothing is pushed, without the music manager nothing fades. Draws come from the
    // shared generator unless `randomRange` is given.
    LotteryController(const MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                      UI::Metagame::MetaGameUIController* metagameUIController, Data::IMusicManager* musicManager,
                      LotteryModel* lotteryModel, RandomRange randomRange = {});
    LotteryController(const LotteryController&) = delete;
    LotteryController& operator=(const LotteryController&) = delete;
    ~LotteryController() override;

    // Reads the settings and pushes the window's record.
    void RefreshLottery();
    // Charge, then spin: the callbacks get the prizes; nothing happens when the player lacks the tickets.
    void SpinOne(LotteryOneSpinCallback callback);
    void SpinTen(LotteryTenSpinCallback callback);
    void FinishSpin();
    // One draw with its grant; the prize row, or none when the drawn row has no prize.
    const LotteryRewardData* Spin();

    void SetDebugRewardID(std::string rewardID) override { _debugRewardID = std::move(rewardID); }
    void SetUseDebugReward(bool useDebugReward) override { _useDebugReward = useDebugReward; }
    // Removes the ticket statistics hook and drops the collaborators; pushed actions do nothing afterwards.
    void Dispose() override;

    static LotteryRewardType GetRewardType(const LotteryRewardData& reward);
    // Whether the ordinary draw may give the row: anything but a helper, and a helper whose row exists and whose
    // content is built in or already downloaded.
    bool IsAvailable(const LotteryRewardData& reward) const;

private:
    struct Settings {
        std::int32_t legendaryThreshold = 0;
        std::int32_t epicThreshold = 0;
        std::int32_t helperMaxCopies = 0;
        float helperExchangeRate = 0.0f;
        Price oneSpinPrice;
        Price tenSpinPrice;
        std::string firstRewardID;
        std::string firstAbilityID;
        std::string secondAbilityID;
    };

    void ReadSettings();
    std::vector<const LotteryRewardData*> AvailableRows() const;
    const LotteryRewardData* FindRow(const std::string& id) const;
    // The override, then the first prize, each only when its id names a row.
    const LotteryRewardData* FixedReward();
    const LotteryRewardData* DrawReward();
    const LotteryRewardData* Draw(const std::vector<const LotteryRewardData*>& group);
    void CountSpin(const LotteryRewardData& reward);
    // False, granting nothing, for a row without a prize.
    bool Grant(const LotteryRewardData& reward);
    // False, logged, when no row could be drawn: the spin is not charged.
    bool CanSpin() const;
    void FadeMusicIn();
    // The method bound to this controller while it lives.
    template <class... Args> std::function<void(Args...)> Bind(void (LotteryController::*method)(Args...)) const;

    const MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    Engine::ObjectRef<Data::IMusicManager> _musicManager;
    LotteryModel* _lotteryModel = nullptr;
    RandomRange _randomRange;
    Settings _settings;
    std::string _debugRewardID;
    bool _useDebugReward = false;
    bool _missingFixedRewardLogged = false;
    Runtime::ScopedSubscription _ticketsHook;
    // Expires with the controller: actions pushed to the window check it.
    std::shared_ptr<LotteryController*> _self;
};

} // namespace Metagame::Store
