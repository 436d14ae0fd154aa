/*
 * Registers the formats and the small views shared by the offers pages. The three configuration
 * types go to the resource registry and the six views and helpers go to the component registry, so
 * the kind of a new type decides which call it needs.
 */
#include "metagame/offers/AnimatorIdleOffset.h"
#include "metagame/offers/CurrencyOffersTextView.h"
#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/FormatIapPriceConfig.h"
#include "metagame/offers/FormatTimeSpanConfig.h"
#include "metagame/offers/OffersCanvas.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/TimerOfferView.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Metagame::Offers {

void RegisterViewTypes() {
    Engine::Resources::RegisterType<FormatIapPriceConfig>("FormatIapPriceConfig");
    Engine::Resources::RegisterType<FormatTimeSpanConfig>("FormatTimeSpanConfig");
    Engine::Resources::RegisterType<CurrencyViewConfig>("CurrencyViewConfig");
    Engine::ComponentRegistry::Register<CurrencyOffersView>("CurrencyOffersView");
    Engine::ComponentRegistry::Register<CurrencyOffersTextView>("CurrencyOffersTextView");
    Engine::ComponentRegistry::Register<EquipmentOffersView>("EquipmentOffersView");
    // The page, prize, purchase and window groups include this view's header without registering
    // it, so their countdowns depend on this entry.
    Engine::ComponentRegistry::Register<TimerOfferView>("TimerOfferView");
    Engine::ComponentRegistry::Register<OffersCanvas>("OffersCanvas");
    Engine::ComponentRegistry::Register<AnimatorIdleOffset>("AnimatorIdleOffset");
}

} // namespace Metagame::Offers
