#pragma once

#include "metagame/offers/CurrencyOffersTextView.h"
#include "metagame/offers/CurrencyPreview.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/DonePurchaseEventArs.h"
#include "metagame/offers/OfferIapPriceView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <vector>

namespace Metagame::Offers {

class OfferItemsModel;
struct RuntimeOffer;

// One currency pack of a page: the currencies' counts and pictures and the price button that sells the row. Pages
// that grant more after a purchase listen to `donePurchase`.
class CurrencyPackView : public Engine::Component {
public:
    using DonePurchaseEvent = Engine::UI::UIEvent<CurrencyPackView*, DonePurchaseEventArs>;

    // Cells and pictures past the row's currencies are hidden. However often it runs, one purchase is relayed once.
    void Configure(const std::shared_ptr<RuntimeOffer>& runtimeOffer, OfferItemsModel& offerItems);

    DonePurchaseEvent& donePurchase() { return _donePurchase; }

    void SetParts(std::vector<CurrencyOffersTextView*> currencyViews, std::vector<CurrencyPreview*> currencyPreviews,
                  OfferIapPriceView* priceView, CurrencyViewConfig* currencyViewConfig);

    HALVO_FIELDS(CurrencyPackView, HALVO_FIELD(_currencyViews, "_currencyViews"),
                 HALVO_FIELD(_currencyPreviews, "_currencyPreviews"), HALVO_FIELD(_priceViews, "_priceViews"),
                 HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"), HALVO_FIELD(_donePurchase, "donePurchase"))

protected:
    void OnDestroy() override;

private:
    void OnDonePurchase(DonePurchaseEventArs args);

    std::vector<Engine::ObjectRef<CurrencyOffersTextView>> _currencyViews;
    std::vector<Engine::ObjectRef<CurrencyPreview>> _currencyPreviews;
    Engine::ObjectRef<OfferIapPriceView> _priceViews;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
    DonePurchaseEvent _donePurchase;
};

} // namespace Metagame::Offers
