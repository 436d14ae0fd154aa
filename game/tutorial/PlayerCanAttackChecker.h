/*
 * Polls whether the hero and the newest enemy are in a position for a strike. Awake() attaches a
 * listener to each of the two spawn points, and these listeners fill `_player` and `_enemy` as
 * spawns arrive. The inherited Update() then calls Check() at its interval and fires when it
 * returns true. Until both a hero and an enemy have spawned, Check() returns false.
 */
#pragma once

#include "game/player/Player.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Tutorial {

// True while the spawned hero could strike the last enemy the enemy spawn point spawned.
class PlayerCanAttackChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        // Both references are looked up anew at each check and tested before use, so
        // IsReadyToAttack() runs only with a hero and an enemy present.
        Player::Player* player = _player.Get();
        const Engine::SceneObject* enemy = _enemy.Get();
        return player && enemy && player->IsReadyToAttack(*enemy);
    }
    // The spawn points' listeners.
    void SpawnPlayer(Player::Player& player) { _player = &player; }
    // Overwrites the previous enemy: after spawns A and then B, only B is tested, even if A is
    // still in reach.
    void EnemySpawn(Engine::SceneObject& spawned) { _enemy = &spawned; }

    HALVO_FIELDS_DERIVED(PlayerCanAttackChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_playerSpawnPoint, "_playerSpawnPoint"), HALVO_FIELD(_spawnPoint, "_spawnPoint"))

protected:
    void Awake() override {
        if (Player::PlayerSpawnPoint* spawnPoint = _playerSpawnPoint.Get())
            spawnPoint->AddSpawnPlayerAction(WhileAlive(this, &PlayerCanAttackChecker::SpawnPlayer));
        // The subscription is held in a member so that the listener, which is bound to `this`,
        // lasts no longer than the checker.
        if (Units::Enemies::SpawnPoint* spawnPoint = _spawnPoint.Get())
            _spawned = spawnPoint->onSpawn.SubscribeScoped(
                Runtime::Delegate<void(Engine::SceneObject&)>::Bind(this, &PlayerCanAttackChecker::EnemySpawn));
    }

private:
    Engine::ObjectRef<Player::PlayerSpawnPoint> _playerSpawnPoint;
    // Filled by SpawnPlayer() and left out of the field list above, as are `_enemy` and
    // `_spawned`.
    Engine::ObjectRef<Player::Player> _player;
    Engine::ObjectRef<Units::Enemies::SpawnPoint> _spawnPoint;
    Engine::ObjectRef<Engine::SceneObject> _enemy;
    Runtime::ScopedSubscription _spawned;
};

} // namespace Game::Tutorial
