#pragma once

#include "game/player/IGameController.h"
#include "game/player/Player.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Player {

// Puts the hero into the level once the mission controller has chosen the hero's settings: makes the hero from
// its template and the skeleton under it, initialises both and tells the spawn listeners.
class PlayerSpawnPoint : public Engine::Component {
public:
    using SpawnPlayerAction = Runtime::Delegate<void(Player&)>;

    // The mission controller owns the level's spawn point and hands itself in.
    void SetGameController(IGameController* gameController) { _gameController = gameController; }
    // Told once, in the order added, right after the hero is spawned.
    void AddSpawnPlayerAction(const SpawnPlayerAction& listener) { _spawnPlayerAction.Subscribe(listener); }

    // Null until the hero is spawned.
    Player* player() const { return _player.Get(); }

    // Sorting order of the hero's skeleton renderer.
    std::int32_t BaseOrder = 0;

    HALVO_FIELDS(PlayerSpawnPoint, HALVO_FIELD(BaseOrder, "BaseOrder"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForPlayerSettings();
    void Init();

    IGameController* _gameController = nullptr;
    Runtime::Event<Player&> _spawnPlayerAction;
    Engine::ObjectRef<Player> _player;
};

} // namespace Game::Player
