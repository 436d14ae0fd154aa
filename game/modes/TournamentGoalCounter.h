#pragma once

#include "game/shared/CreateCounterModeGUIInfo.h"
#include "game/modes/CreateModeInfo.h"

#include "data/models/GameModeType.h"
#include "game/level/Reward.h"
#include "game/shared/RewardType.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Game::GameModes {

class IModeGameController;

// A tournament goal's count from 0 up to its target: each increment refreshes the HUD and the one that reaches
// the target starts the win; later ones are ignored, so the mission finishes once. Knows the tokens still flying
// to the HUD, which will each add one when they land.
class TournamentGoalCounter {
public:
    using RefreshAction = Runtime::Delegate<void(std::int32_t, std::int32_t)>;

    TournamentGoalCounter(IModeGameController* host, std::int32_t maxCount);

    // The mission's goal, at least 1: a goal of none could never be reached, and in a battle whose finish is
    // hidden the goal is the only win.
    static std::int32_t CountedGoal(const CreateModeInfo& info,
                                    Metagame::MetagameTablesData::GameTournament::GameModeType type);
    // Hands the HUD the goal's record with the goal counted to, when there is a HUD.
    void CreateHUD(const CreateModeInfo& info, Metagame::MetagameTablesData::GameTournament::GameModeType type,
                   CreateModeGUIInfo::MissionFailInfoFunc getMissionFailInfo,
                   CreateCounterModeGUIInfo::Registrator registrator) const;

    void Increment();
    // Flies the token from the position; `landed` runs when it arrives, unless the counter is gone by then.
    void SendToken(Level::RewardType type, Engine::Vector3 position, Runtime::Delegate<void()> landed);
    // A take action for a Reward that hands itself in through `take` (the mode's TakeReward), held weakly.
    Level::Reward::TakeRewardAction TakeAction(Level::Reward::TakeRewardAction take) const;

    // Puts a Reward of the type, amount 0, on the object, taken through `take`; the returned action hands it in.
    Runtime::Delegate<void()> AddReward(Engine::SceneObject& object, Level::RewardType type,
                                        Level::Reward::TakeRewardAction take) const;

    void SetRefreshAction(RefreshAction refreshAction) { _refreshAction = std::move(refreshAction); }
    std::int32_t maxCount() const { return _maxCount; }
    std::int32_t currentCount() const { return _currrentCount; }
    std::int32_t tokensInFlight() const { return *_tokensInFlight; }
    bool reached() const { return _currrentCount >= _maxCount; }
    // The landed and flying tokens together reach the target.
    bool CanReach() const { return _currrentCount + *_tokensInFlight >= _maxCount; }

private:
    IModeGameController* _host;
    std::int32_t _maxCount;
    std::int32_t _currrentCount = 0;
    RefreshAction _refreshAction;
    // Shared with the tokens in flight, which hold it weakly.
    std::shared_ptr<std::int32_t> _tokensInFlight = std::make_shared<std::int32_t>(0);
};

} // namespace Game::GameModes
