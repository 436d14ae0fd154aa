/*
 * Makes the slider creatable by name from scene and template files, after registering the render
 * types that its fields refer to.
 */
#include "game/sources/utilites/Registration.h"

#include "game/sources/utilites/GameSlider.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Registration.h"

namespace Assets::Sources::Game::Utilites {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    Engine::ComponentRegistry::Register<::Assets::Sources::Game::Utilites::GameSlider>("GameSlider");
}

} // namespace Assets::Sources::Game::Utilites
