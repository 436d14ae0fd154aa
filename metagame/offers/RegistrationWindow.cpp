#include "metagame/offers/RegistrationGroups.h"

namespace Metagame::Offers {

void RegisterWindowTypes() {}

} // namespace Metagame::Offers
