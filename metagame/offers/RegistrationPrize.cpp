#include "metagame/offers/RegistrationGroups.h"

#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterPrizeTypes() {
    using Engine::ComponentRegistry;
}

} // namespace Metagame::Offers
