/*
 * Registers the player's component types plus BodyDouble, under the name by which HeroTemplateJson
 * asks for it.
 */
#include "tests/game/player/PlayerTestScene.h"

#include "game/player/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "tests/game/player/PlayerTestDoubles.h"

namespace Game::Player::Testing {

void RegisterHeroTypes() {
    RegisterTypes();
    Engine::ComponentRegistry::Register<BodyDouble>("BodyDouble");
}

} // namespace Game::Player::Testing
