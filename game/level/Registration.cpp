#include "game/level/Registration.h"

#include "game/level/BeamStopCollider.h"
#include "game/level/PlatformAttacher.h"
#include "game/level/PlatformMover.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/Registration.h"

namespace Game::Level {

void RegisterTypes() {
    Engine::Physics2D::RegisterTypes();
    Engine::ComponentRegistry::Register<Platforms::PlatformMover>("PlatformMover");
    Engine::ComponentRegistry::Register<Assets::Sources::Game::Platforms::PlatformAttacher>("PlatformAttacher");
    Engine::ComponentRegistry::Register<BeamStopCollider>("BeamStopCollider");
}

} // namespace Game::Level
