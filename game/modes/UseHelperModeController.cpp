/*
 * Connects a tournament goal counter to the player helper. The constructor builds the counter,
 * gives its HUD a registration callback, and hooks the spawn point so that a hero passed to the
 * hook gets an action that raises the count.
 */
#include "game/modes/UseHelperModeController.h"

#include "game/player/Player.h"
#include "game/player/PlayerSpawnPoint.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

UseHelperModeController::UseHelperModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _counter(info.GameController, TournamentGoalCounter::CountedGoal(info, GameModeType::UseHelper)) {
    _counter.CreateHUD(info, GameModeType::UseHelper, nullptr,
                       CreateCounterModeGUIInfo::Registrator::Bind(this, &UseHelperModeController::RegisterRefresh));
    if (Player::PlayerSpawnPoint* spawnPoint = _playerSpawnPoint.Get())
        spawnPoint->AddSpawnPlayerAction([this, alive = std::weak_ptr<bool>(_alive)](Player::Player& hero) {
            // `this` may be gone by the time a hero spawns, so the weak flag is tested before any
            // member is touched.
            if (alive.expired())
                return;
            hero.SetRefreshUsePlayerHelperAction([this, alive] {
                if (!alive.expired())
                    UsePlayerHelper();
            });
        });
}

// The fail action is accepted only to fit the registrator's signature; this mode drops it.
void UseHelperModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                              CreateCounterModeGUIInfo::FailFinishAction) {
    _counter.SetRefreshAction(std::move(refresh));
}

} // namespace Game::GameModes
