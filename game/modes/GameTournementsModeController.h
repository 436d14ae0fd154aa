#pragma once

#include "game/modes/BaseGameModeController.h"
#include "game/player/DamageZoneInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"

#include <memory>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {
struct SpecialModifierParamInfo;
} // namespace Metagame::MetagameTablesData::GameTournament
namespace Runtime {
class Random;
}
namespace Game::Destructibles {
class Destructible;
}
namespace Game::Player {
class Player;
class PlayerSpawnPoint;
} // namespace Game::Player
namespace Game::Traps {
class BaseTrap;
}
namespace Game::Units::Enemies {
class EnemyController;
class SpawnPoint;
} // namespace Game::Units::Enemies

namespace Game::GameModes {

// The base of the eight tournament goal modes. Takes its multipliers from the player's level, the tournament
// mission's difficulty and the battle's special modifier row, whose cells may also change the hero, the enemies and
// the destructibles. Places no gold; hooks the enemy spawn points once the hero is in, and settles a win against
// the tournament save.
class GameTournementsModeController : public BaseGameModeController {
public:
    // Takes the scene's enemy spawn points with a skeleton template, traps, hero spawn point and destructibles once:
    // objects activated later are not seen.
    explicit GameTournementsModeController(CreateModeInfo info);

    void InitLevelModifiers() override;
    // Waits for the hero, places the helper charges, hooks the spawn points, then hands the hero to InitPlayer.
    Engine::Routine InitRewards() override;
    void InitTraps() override;
    // Endless missions spend one of each reward currency's counter and pay the reward; single ones are recorded.
    void TakeReward() override;
    void Dispose() override {}

    // Each spawned enemy, after its table row, multipliers and kill counting are set.
    virtual void RegisterEnemy(Units::Enemies::EnemyController& enemy) { (void)enemy; }
    // The spawned hero, once, at the end of InitRewards.
    virtual void InitPlayer(Player::Player* player) { (void)player; }

    // Marks distinct random enemy spawn points whose enemies drop a player-helper charge.
    void InitPlayerHelperCharges();

    // The draws of the helper charges; the shared generator unless set.
    void SetRandom(Runtime::Random* random) { _random = random; }

protected:
    Runtime::Random& random() const;

    std::vector<Engine::ObjectRef<Units::Enemies::SpawnPoint>> _spawnPointEnemies;
    std::vector<Engine::ObjectRef<Traps::BaseTrap>> _traps;
    Engine::ObjectRef<Player::PlayerSpawnPoint> _playerSpawnPoint;
    std::vector<Engine::ObjectRef<Destructibles::Destructible>> _destructibles;
    // Filled only by the radius-damage modifier.
    Player::DamageZoneInfo _damageZoneInfo;

private:
    void ApplySpecialModifier(const Metagame::MetagameTablesData::GameTournament::SpecialModifierParamInfo& info);
    // Runs the action with the hero once the hero spawns.
    void OnPlayerSpawn(Runtime::Delegate<void(Player::Player&)> action);
    void HookSpawnPoints();

    Runtime::Random* _random = nullptr;
    // Scene callbacks hold it weakly, so one that outlives the mode does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::GameModes
