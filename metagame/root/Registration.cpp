#include "metagame/root/Registration.h"

#include "metagame/root/MetagameController.h"

#include "data/loading/Registration.h"
#include "game/tutorial/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "ui/map/Registration.h"

namespace Metagame::Root {

void RegisterTypes() {
    Data::Loading::RegisterTypes();
    UI::Map::RegisterTypes();
    // The map scene's tutorial, which the root arms.
    Game::Tutorial::RegisterTypes();
    Engine::ComponentRegistry::Register<MetagameController>("MetagameController");
}

} // namespace Metagame::Root
