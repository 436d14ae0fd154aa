#pragma once

#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/OfferPage.h"

#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class HeroRenderTextureService;
class OfferIapPriceView;
class OffersItemsConfig;
class TimerOfferView;

// A hero dressed in the offered equipment, the equipment and currency cells, the countdown and the price button.
// The offer's setting named by `_heroParameterName` picks the hero. Without `_offersItems` or `_metagameData`
// set, the page reads the items table from the content package and the catalogue from the global data root.
class HeroSet : public OfferPage, public Halvo::Game::Patterns::Injectors::IInject<HeroRenderTextureService*> {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // Also hides the hero.
    void Discard() override;
    void Inject(HeroRenderTextureService* heroService) override;

    void SetParts(std::vector<EquipmentOffersView*> equipmentViews, std::vector<CurrencyOffersView*> currencyViews,
                  MetagameTablesData::MetagameData* metagameData, CurrencyViewConfig* currencyViewConfig,
                  OfferIapPriceView* iapPriceView, TimerOfferView* timerOfferView, Engine::SceneObject* heroRoot,
                  OffersItemsConfig* offersItems);

    HALVO_FIELDS_DERIVED(HeroSet, OfferPage, HALVO_FIELD(_heroParameterName, "_heroParameterName"),
                         HALVO_FIELD(_equipmentViews, "_equipmentViews"), HALVO_FIELD(_currencyViews, "_currencyViews"),
                         HALVO_FIELD(_metagameData, "_metagameData"),
                         HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"),
                         HALVO_FIELD(_iapPriceView, "_iapPriceView"), HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_heroRoot, "_heroRoot"), HALVO_FIELD(_offersItems, "_offersItems"))

private:
    std::string _heroParameterName = "Hero";
    std::vector<Engine::ObjectRef<EquipmentOffersView>> _equipmentViews;
    std::vector<Engine::ObjectRef<CurrencyOffersView>> _currencyViews;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
    Engine::ObjectRef<OfferIapPriceView> _iapPriceView;
    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    Engine::ObjectRef<Engine::SceneObject> _heroRoot;
    Engine::ObjectRef<OffersItemsConfig> _offersItems;
    Engine::ObjectRef<HeroRenderTextureService> _heroService;
};

} // namespace Metagame::Offers
