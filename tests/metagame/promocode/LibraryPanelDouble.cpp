/*
 * Registers the promo codes' own types and then the panel double, so that a scene template can
 * name the double like any other component.
 */
#include "tests/metagame/promocode/LibraryPanelDouble.h"

#include "metagame/promocode/EnterPromoCodeButton.h"
#include "metagame/promocode/LibraryButtonStatePanel.h"
#include "metagame/promocode/Registration.h"
#include "metagame/promocode/SharePromoButton.h"

#include "platform/engine/ComponentRegistration.h"

namespace PromoCodeTesting {

void RegisterLibraryPanelDouble() {
    Metagame::PromoCode::RegisterTypes();
    Engine::ComponentRegistry::Register<LibraryPanelDouble>("Test.LibraryPanel");
}

} // namespace PromoCodeTesting
