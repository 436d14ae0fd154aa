#pragma once

#include "game/player/Player.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// What the checkers of the hero's state share: the hero their spawn point spawned; false until there is one.
class PlayerStateChecker : public RefreshTutorialChecker {
public:
    // The spawn point's listener.
    void SpawnPlayer(Player::Player& player) { _player = &player; }

    HALVO_FIELDS_DERIVED(PlayerStateChecker, RefreshTutorialChecker, HALVO_FIELD(_spawnPoint, "_spawnPoint"))

protected:
    void Awake() override {
        if (Player::PlayerSpawnPoint* spawnPoint = _spawnPoint.Get())
            spawnPoint->AddSpawnPlayerAction(WhileAlive(this, &PlayerStateChecker::SpawnPlayer));
    }

    Engine::ObjectRef<Player::PlayerSpawnPoint> _spawnPoint;
    Engine::ObjectRef<Player::Player> _player;
};

} // namespace Game::Tutorial
