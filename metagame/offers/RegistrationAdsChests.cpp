#include "metagame/offers/AdsController.h"
#include "metagame/offers/RegistrationGroups.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/ComponentRegistration.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/SimpleDialog.h"

namespace Metagame::Offers {

void RegisterAdsChestTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<AdsController>("AdsController");
}

} // namespace Metagame::Offers
