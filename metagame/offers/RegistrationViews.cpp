#include "metagame/offers/RegistrationGroups.h"

namespace Metagame::Offers {

void RegisterViewTypes() {}

} // namespace Metagame::Offers
