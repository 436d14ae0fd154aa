/*
 * Registers the components that present a granted reward, and one text method that is called by
 * name. RewardController is the centre: it selects a RewardViewLayout, fills it with cells from
 * the two view caches, or hands the show to the building dialog or the player-helper window. Those
 * parts reach it through object references, so they are registered as components in their own
 * right.
 */
#include "metagame/offers/BuildingViewSwitcher.h"
#include "metagame/offers/CurrencyOffersViewPool.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/EquipmentOffersViewPool.h"
#include "metagame/offers/LotteryAnimationStandIn.h"
#include "metagame/offers/LotteryRewardHelperStateStandIn.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/PlayerHelperDescriptionDialogStandIn.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/RewardBuildingDialog.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/RewardPlayerHelperWindow.h"
#include "metagame/offers/RewardViewLayout.h"
#include "metagame/offers/ScrollRectSliderGlue.h"
#include "metagame/offers/UITextFormat.h"

#include "core/adapters/TriggerEnabledEvent.h"
#include "core/adapters/VisibleAnimator.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/MainWindow.h"

namespace Metagame::Offers {

void RegisterRewardTypes() {
    using Engine::ComponentRegistry;
    // Registered once, here, for two users: RewardBuildingDialog in this group and the building
    // page of RegisterPurchaseTypes.
    ComponentRegistry::Register<BuildingViewSwitcher>("BuildingViewSwitcher");
    ComponentRegistry::Register<RewardController>("RewardController");
    ComponentRegistry::Register<RewardViewLayout>("RewardViewLayout");
    ComponentRegistry::Register<RewardBuildingDialog>("RewardBuildingDialog");
    ComponentRegistry::Register<RewardPlayerHelperWindow>("RewardPlayerHelperWindow");
    // Currency and equipment cells have parallel sets of three types: a factory, a pool and a
    // cache. RewardController talks to the caches only, but each of the three is a component of
    // its own and needs its entry.
    ComponentRegistry::Register<CurrencyOffersViewFactory>("CurrencyOffersViewFactory");
    ComponentRegistry::Register<CurrencyOffersViewPool>("CurrencyOffersViewPool");
    ComponentRegistry::Register<CurrencyOffersViewCache>("CurrencyOffersViewCache");
    ComponentRegistry::Register<EquipmentOffersViewFactory>("EquipmentOffersViewFactory");
    ComponentRegistry::Register<EquipmentOffersViewPool>("EquipmentOffersViewPool");
    ComponentRegistry::Register<EquipmentOffersViewCache>("EquipmentOffersViewCache");
    ComponentRegistry::Register<UITextFormat>("UITextFormat");
    ComponentRegistry::Register<ScrollRectSliderGlue>("ScrollRectSliderGlue");
    ComponentRegistry::Register<LotteryAnimationStandIn>("LotteryAnimationStandIn");
    ComponentRegistry::Register<LotteryRewardHelperStateStandIn>("LotteryRewardHelperStateStandIn");
    ComponentRegistry::Register<PlayerHelperDescriptionDialogStandIn>("PlayerHelperDescriptionDialogStandIn");
    // Lets a persistent call reach UITextFormat by the name SetText. The string has to stay in
    // step with the callers that use it, as the compiler checks only the method pointer.
    Engine::UI::PersistentMethods::Register("SetText", &UITextFormat::SetText);
}

} // namespace Metagame::Offers
