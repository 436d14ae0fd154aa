/*
 * Fills one offer page from a runtime offer. OnConfigure resolves the offer's item row once, and
 * the hero, equipment cells, currency cells and price button all draw on that row. Each scene
 * reference is tested before use, so a page lacking some parts still fills the others. The hero
 * root is shown on configuring and hidden on Discard, so a reused page must be configured again to
 * show its hero.
 */
#include "metagame/offers/HeroSet.h"

#include "metagame/offers/CurrenciesSlots.h"
#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/MetagameDataEquipmentExtension.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPageItems.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "data/tables/MetagameData.h"

namespace Metagame::Offers {

void HeroSet::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // The global tables are stored in the field, so later offers on this page reuse them instead
    // of looking them up again.
    if (!_metagameData)
        _metagameData = GlobalTables();
    if (Engine::SceneObject* root = _heroRoot.Get())
        root->SetActive(true);
    OfferItemsModel& row = OfferPageItems(_offersItems, runtimeOffer);
    const std::vector<OfferItem> items = row.items();
    if (HeroRenderTextureService* service = _heroService.Get()) {
        const bool hasModel = runtimeOffer && runtimeOffer->model;
        // An offer without a model gives an empty key rather than leaving the previous offer's
        // hero selected.
        service->SetHeroKey(hasModel ? runtimeOffer->model->config()[_heroParameterName] : std::string());
        service->SetEnabled(true);
        service->EquipHero(items);
    }
    std::vector<EquipmentViewData> equipment;
    if (const MetagameTablesData::MetagameData* data = _metagameData.Get())
        equipment = MetagameTablesData::MetagameDataEquipmentExtension::EquipmentFiler(*data, items);
    // Every view is visited, not just those with data, so cells left from an earlier offer are
    // reset. With three views and two equipment entries, the third gets null; entries beyond the
    // last view are not shown. The pointers lead into a local vector and are valid only during
    // this call.
    for (std::size_t i = 0; i < _equipmentViews.size(); ++i)
        if (EquipmentOffersView* view = _equipmentViews[i].Get())
            view->Setup(i < equipment.size() ? &equipment[i] : nullptr, false);
    CurrenciesSlots::SetupCurrencyViews(_currencyViews, _currencyViewConfig.Get(), items);
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    if (OfferIapPriceView* price = _iapPriceView.Get())
        price->Configure(runtimeOffer, &row);
}

void HeroSet::Discard() {
    OfferPage::Discard();
    if (Engine::SceneObject* root = _heroRoot.Get())
        root->SetActive(false);
}

void HeroSet::SetParts(std::vector<EquipmentOffersView*> equipmentViews, std::vector<CurrencyOffersView*> currencyViews,
                       MetagameTablesData::MetagameData* metagameData, CurrencyViewConfig* currencyViewConfig,
                       OfferIapPriceView* iapPriceView, TimerOfferView* timerOfferView, Engine::SceneObject* heroRoot,
                       OffersItemsConfig* offersItems) {
    _equipmentViews.assign(equipmentViews.begin(), equipmentViews.end());
    _currencyViews.assign(currencyViews.begin(), currencyViews.end());
    _metagameData = metagameData;
    _currencyViewConfig = currencyViewConfig;
    _iapPriceView = iapPriceView;
    _timerOfferView = timerOfferView;
    _heroRoot = heroRoot;
    _offersItems = offersItems;
}

void HeroSet::Inject(HeroRenderTextureService* heroService) {
    _heroService = heroService;
}

} // namespace Metagame::Offers
