/*
 * Enters the components of the shared elements in the engine's registry, each under its class
 * name, after the registrations of the metagame and utils parts. A new element component needs its
 * header included above and its own line in the list.
 */
#include "ui/elements/Registration.h"

#include "ui/elements/ChestInfoButton.h"
#include "ui/elements/ChestInfoPopup.h"
#include "ui/elements/ItemChestInfoSlot.h"
#include "ui/elements/MissionProgressBar.h"
#include "ui/elements/NewsIndicatorChestOnLevel.h"
#include "ui/elements/ScrollRect_fix.h"
#include "ui/elements/ShortMoneyPopup.h"
#include "ui/elements/ShortMoneyPopupOnMap.h"
#include "ui/elements/TabShifted.h"
#include "ui/elements/TabShiftedPage.h"
#include "ui/elements/TabsController.h"

#include "platform/engine/ComponentRegistration.h"
#include "ui/metagame/Registration.h"
#include "ui/utils/Registration.h"

namespace UI::Elements {

void RegisterTypes() {
    // The window bases are registered ahead of the pop-ups that are built on them.
    UI::Metagame::RegisterTypes();
    UI::Utils::RegisterTypes();
    // The string is the name under which scene and template files find the type. If the class is
    // renamed, keep the string as it is, or files that use the old name no longer match.
    Engine::ComponentRegistry::Register<::UI::Elements::ChestInfoButton>("ChestInfoButton");
    Engine::ComponentRegistry::Register<::UI::Elements::ChestInfoPopup>("ChestInfoPopup");
    Engine::ComponentRegistry::Register<::UI::Elements::ItemChestInfoSlot>("ItemChestInfoSlot");
    Engine::ComponentRegistry::Register<::UI::Elements::MissionProgressBar>("MissionProgressBar");
    Engine::ComponentRegistry::Register<::UI::Elements::NewsIndicatorChestOnLevel>("NewsIndicatorChestOnLevel");
    Engine::ComponentRegistry::Register<::UI::Elements::ScrollRect_fix>("ScrollRect_fix");
    Engine::ComponentRegistry::Register<::UI::Elements::ShortMoneyPopup>("ShortMoneyPopup");
    Engine::ComponentRegistry::Register<::UI::Elements::ShortMoneyPopupOnMap>("ShortMoneyPopupOnMap");
    Engine::ComponentRegistry::Register<::UI::Elements::TabShifted>("TabShifted");
    Engine::ComponentRegistry::Register<::UI::Elements::TabShiftedPage>("TabShiftedPage");
    Engine::ComponentRegistry::Register<::UI::Elements::TabsController>("TabsController");
}

} // namespace UI::Elements
