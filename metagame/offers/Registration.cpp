#include "metagame/offers/Registration.h"

#include "metagame/offers/RegistrationGroups.h"

#include "game/presentation/Registration.h"
#include "ui/dialogs/Registration.h"

namespace Metagame::Offers {

void RegisterTypes() {
    Game::Presentation::RegisterTypes();
    UI::Dialogs::RegisterTypes();
    RegisterInjectionTypes();
}

} // namespace Metagame::Offers
