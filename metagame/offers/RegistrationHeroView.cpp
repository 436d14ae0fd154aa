#include "metagame/offers/RegistrationGroups.h"

namespace Metagame::Offers {

void RegisterHeroViewTypes() {}

} // namespace Metagame::Offers
