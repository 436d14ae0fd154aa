/*
 * Enters the single component of the page injection in the component registry.
 */
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/OffersChildrenInjector.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/RewardController.h"

#include "game/presentation/StoryDialog.h"
#include "platform/engine/ComponentRegistration.h"
#include "ui/dialogs/Fader.h"
#include "ui/elements/ChestInfoPopup.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"
#include "ui/metagame/SimpleDialog.h"

namespace Metagame::Offers {

void RegisterInjectionTypes() {
    // Other components whose headers are included above are registered by their own groups:
    // HeroRenderTextureService by RegisterHeroViewTypes and RewardController by
    // RegisterRewardTypes.
    Engine::ComponentRegistry::Register<OffersChildrenInjector>("OffersChildrenInjector");
}

} // namespace Metagame::Offers
