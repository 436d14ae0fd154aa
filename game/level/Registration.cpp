#include "game/level/Registration.h"

#include "game/level/BeamStopCollider.h"
#include "game/level/PlatformAttacher.h"
#include "game/level/PlatformMover.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game::Level {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Platforms::PlatformMover>("PlatformMover");
    Engine::ComponentRegistry::Register<Assets::Sources::Game::Platforms::PlatformAttacher>("PlatformAttacher");
    Engine::ComponentRegistry::Register<BeamStopCollider>("BeamStopCollider");
}

} // namespace Game::Level
