/*
 * Counts destroyed destructibles towards a tournament goal. The constructor prepares the counter
 * and its HUD, then gives each destructible in the inherited list a reward action that leads to
 * TakeReward. That sends a token with DestroyDestractable as its callback, which raises the count.
 */
#include "game/modes/DestroyModeController.h"

#include "game/level/Destructible.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

DestroyModeController::DestroyModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _counter(info.GameController, TournamentGoalCounter::CountedGoal(info, GameModeType::DestroyDestractable)) {
    _counter.CreateHUD(info, GameModeType::DestroyDestractable, nullptr,
                       CreateCounterModeGUIInfo::Registrator::Bind(this, &DestroyModeController::RegisterRefresh));
    const auto take = Level::Reward::TakeRewardAction(
        [this](Level::RewardType type, std::int32_t amount, Engine::Vector3 at) { TakeReward(type, amount, at); });
    // The list must be filled by the base class before this point, since a destructible added
    // later gets no reward action here. References that no longer lead to an object are skipped.
    for (auto it = _destructibles.rbegin(); it != _destructibles.rend(); ++it)
        if (Destructibles::Destructible* destructible = it->Get())
            destructible->SetSendRewardAction(_counter.AddReward(
                destructible->sceneObject(), Level::RewardType::TournamentModeDestroyDestractable, take));
}

// The amount is ignored, so each destructible sends one token.
void DestroyModeController::TakeReward(Level::RewardType type, std::int32_t, Engine::Vector3 position) {
    _counter.SendToken(type, position,
                       Runtime::Delegate<void()>::Bind(this, &DestroyModeController::DestroyDestractable));
}

void DestroyModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                            CreateCounterModeGUIInfo::FailFinishAction) {
    _counter.SetRefreshAction(std::move(refresh));
}

} // namespace Game::GameModes
