#include "game/player/Registration.h"

#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSpawnPoint.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game::Player {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Player>("Player");
    Engine::ComponentRegistry::Register<PlayerController>("PlayerController");
    Engine::ComponentRegistry::Register<PlayerSpawnPoint>("PlayerSpawnPoint");
}

} // namespace Game::Player
