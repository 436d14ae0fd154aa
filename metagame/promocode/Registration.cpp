/*
 * Registers the promo code asset type, the components and one button method under string names, so
 * that the engine can find them by name. It has to run before anything that looks these names up.
 */
#include "metagame/promocode/Registration.h"

#include "metagame/promocode/EnterPromoCodeButton.h"
#include "metagame/promocode/LibraryButtonStatePanel.h"
#include "metagame/promocode/PanelInjector.h"
#include "metagame/promocode/PromoCodeConfig.h"
#include "metagame/promocode/PromoCodeController.h"
#include "metagame/promocode/SharePromoButton.h"
#include "metagame/promocode/SwitchButtonsStateButton.h"

#include "game/presentation/StoryDialog.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStep.h"
#include "metagame/offers/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/PersistentCall.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/SimpleDialog.h"

namespace Metagame::PromoCode {

void RegisterTypes() {
    // Called from here, so a caller needs just this one function to get the offers' types as well,
    // and they are in place before the ones below.
    Offers::RegisterTypes();
    using Engine::ComponentRegistry;
    // The config is an asset, so it goes to the resources' type list and not to the component
    // registry used for the rest.
    Engine::Resources::RegisterType<PromoCodeConfig>("PromoCodeConfig");
    ComponentRegistry::Register<PromoCodeController>("PromoCodeController");
    ComponentRegistry::Register<PanelInjector>("PanelInjector");
    ComponentRegistry::Register<LibraryButtonStatePanel>("LibraryButtonStatePanel");
    ComponentRegistry::Register<SwitchButtonsStateButton>("SwitchButtonsStateButton");
    ComponentRegistry::Register<EnterPromoCodeButton>("EnterPromoCodeButton");
    ComponentRegistry::Register<SharePromoButton>("SharePromoButton");
    // The library button of the map opens the library's screen.
    Engine::UI::PersistentMethods::Register("OpenLibraryWindow", &PromoCodeController::OpenLibraryWindow);
}

} // namespace Metagame::PromoCode
