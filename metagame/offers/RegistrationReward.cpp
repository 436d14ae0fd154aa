#include "metagame/offers/BuildingViewSwitcher.h"
#include "metagame/offers/RegistrationGroups.h"

#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterRewardTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<BuildingViewSwitcher>("BuildingViewSwitcher");
}

} // namespace Metagame::Offers
