/*
 * Runs the registration groups in a fixed order: the table, presentation and dialog libraries
 * first, then the offers' own groups from tables and controllers to pages and promotions. A new
 * group needs its call added here to take part.
 */
#include "metagame/offers/Registration.h"

#include "metagame/offers/RegistrationGroups.h"

#include "data/tables/Registration.h"
#include "game/presentation/Registration.h"
#include "ui/dialogs/Registration.h"

namespace Metagame::Offers {

void RegisterTypes() {
    MetagameTablesData::RegisterTypes();
    Game::Presentation::RegisterTypes();
    UI::Dialogs::RegisterTypes();
    RegisterTableTypes();
    RegisterControllerTypes();
    RegisterInjectionTypes();
    RegisterViewTypes();
    RegisterHeroViewTypes();
    RegisterWindowTypes();
    RegisterRewardTypes();
    RegisterPurchaseTypes();
    RegisterAdsChestTypes();
    RegisterChestsByPurchaseTypes();
    RegisterPageTypes();
    RegisterPrizeTypes();
    RegisterGlimwickTypes();
}

} // namespace Metagame::Offers
