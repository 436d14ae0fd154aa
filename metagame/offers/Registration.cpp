#include "metagame/offers/Registration.h"

#include "metagame/offers/RegistrationGroups.h"

namespace Metagame::Offers {

void RegisterTypes() {
    RegisterControllerTypes();
}

} // namespace Metagame::Offers
