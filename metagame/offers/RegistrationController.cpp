/*
 * Names the offers controller and the two recorders, for the window and the button, as components
 * that scene and template files can hold. RegisterTypes runs this group after the offers' tables
 * and before the injection and view groups.
 */
#include "metagame/offers/OffersButtonRecorder.h"
#include "metagame/offers/OffersChildrenInjector.h"
#include "metagame/offers/OffersConfig.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/UserOffersConfig.h"

#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterControllerTypes() {
    Engine::ComponentRegistry::Register<OffersController>("OffersController");
    Engine::ComponentRegistry::Register<OffersWindowRecorder>("OffersWindowRecorder");
    Engine::ComponentRegistry::Register<OffersButtonRecorder>("OffersButtonRecorder");
}

} // namespace Metagame::Offers
