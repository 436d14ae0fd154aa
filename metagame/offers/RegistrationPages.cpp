#include "metagame/offers/RegistrationGroups.h"

#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterPageTypes() {
    using Engine::ComponentRegistry;
}

} // namespace Metagame::Offers
