/*
 * Registers the types that the map scene is built from, first those of the parts it works with and
 * then MetagameController itself.
 */
#include "metagame/root/Registration.h"

#include "metagame/events/Registration.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/Registration.h"
#include "metagame/promocode/PromoCodeController.h"
#include "metagame/promocode/Registration.h"
#include "metagame/root/MetagameController.h"
#include "metagame/store/Registration.h"

#include "data/global/StartSceneConfig.h"
#include "data/loading/Registration.h"
#include "game/tutorial/Registration.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"
#include "ui/dialogs/Registration.h"
#include "ui/map/Registration.h"

namespace Metagame::Root {

void RegisterTypes() {
    Data::Loading::RegisterTypes();
    Game::Tutorial::RegisterTypes();
    UI::Map::RegisterTypes();
    // The map scene's and the loading scene's dialogs and fader.
    UI::Dialogs::RegisterTypes();
    Store::RegisterTypes();
    Events::RegisterTypes();
    Offers::RegisterTypes();
    PromoCode::RegisterTypes();
    // The two strings are the keys by which the class and its method are looked up. If either is
    // renamed in C++, its string should stay as it is, or existing references to it no longer
    // match.
    Engine::ComponentRegistry::Register<MetagameController>("MetagameController");
    Engine::UI::PersistentMethods::Register("OnOpenBattleWindow", &MetagameController::OnOpenBattleWindow);
}

} // namespace Metagame::Root
