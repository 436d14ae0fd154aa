#include "game/presentation/Registration.h"

#include "game/player/Registration.h"
#include "game/presentation/GUIController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/tween/Registration.h"
#include "ui/metagame/Registration.h"

namespace Game::Presentation {

namespace {
// The battle HUD.
void RegisterHudTypes() {
    Engine::ComponentRegistry::Register<UI::GUIController>("GUIController");
}
} // namespace

void RegisterTypes() {
    Game::Player::RegisterTypes();
    Engine::Tween::RegisterTypes();
    UI::Metagame::RegisterTypes();
    RegisterHudTypes();
}

} // namespace Game::Presentation
