#include "game/presentation/Registration.h"

#include "game/player/Registration.h"
#include "game/presentation/GUIController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/tween/Registration.h"
#include "ui/metagame/Registration.h"

namespace Game::Presentation {

void RegisterTypes() {
    Game::Player::RegisterTypes();
    UI::Metagame::RegisterTypes();
    Engine::Tween::RegisterTypes();
    // The battle HUD.
    Engine::ComponentRegistry::Register<UI::GUIController>("GUIController");
}

} // namespace Game::Presentation
