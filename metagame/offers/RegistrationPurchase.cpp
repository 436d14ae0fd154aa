#include "metagame/offers/RegistrationGroups.h"

#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterPurchaseTypes() {}

} // namespace Metagame::Offers
