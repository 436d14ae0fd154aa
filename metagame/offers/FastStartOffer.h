#pragma once

#include "metagame/offers/IOnWindowClose.h"
#include "metagame/offers/OfferItem.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/PageFlowGuard.h"

#include "core/asyncs/Promise.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
}
namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::Offers {

class AdsController;
class CurrencyViewConfig;
class OfferItemsModel;
class OffersItemsConfig;
class RedirectConfig;
class RewardController;

// The fast-start gift: a pack granted for watching a rewarded advert. Leaving the page asks first whether to give
// the gift up; giving it up removes the offer for good. The advert shows also to players whose perk stops
// adverts, as it is the gift's price. Without `_offersItemsConfig` set, the page reads the items table from the
// content package.
class FastStartOffer
    : public OfferPage,
      public IOnWindowClose,
      public Halvo::Game::Patterns::Injectors::IInject<RewardController*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::SimpleDialog*>,
      public Halvo::Game::Patterns::Injectors::IInject<Inventory::Inventory*> {
public:
    // A text of the page that shows the count of one item of the row.
    struct OfferItemView {
        OfferItem item;
        Engine::ObjectRef<Engine::UI::Text> amount;

        HALVO_FIELDS(OfferItemView, HALVO_FIELD(item, "item"), HALVO_FIELD(amount, "amount"))
    };

    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void Inject(RewardController* rewardController) override;
    void Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* lastChanceWindow) override;
    void Inject(Inventory::Inventory* inventory) override { _inventory = inventory; }

    // Both buttons of the template start the advert and, once it was watched to its end, the gift. A tap while
    // that runs is ignored.
    void OnButtonReceive();
    void AdsWatch();
    // Grants the row, marks its items and the offer bought (saved), then shows what was granted.
    Halvo::Core::Asyncs::Promise<> AddItems();
    // Asks whether to leave without the gift, unless leaving is allowed.
    void OnClose();
    // Gives the gift up: the offer is bought off and the leave that was asked for runs.
    void OkAction();
    bool CanClose(std::function<void()> closeAction) override;

    bool busy() const { return _flow.busy(); }
    bool canClose() const { return _canClose; }

    void SetParts(OffersItemsConfig* offersItemsConfig, CurrencyViewConfig* currencyViewConfig,
                  std::vector<OfferItemView> offerItemViews, AdsController* adsController,
                  RedirectConfig* redirectConfig);
    void SetPopUp(std::string title, std::string text);

    HALVO_FIELDS_DERIVED(FastStartOffer, OfferPage, HALVO_FIELD(_offersItemsConfig, "_offersItemsConfig"),
                         HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"),
                         HALVO_FIELD(_offerItemViews, "_offerItemViews"), HALVO_FIELD(_adsController, "_adsController"),
                         HALVO_FIELD(_redirectConfig, "_redirectConfig"), HALVO_FIELD(_popUpTitle, "_popUpTitle"),
                         HALVO_FIELD(_popUpText, "_popUpText"))

private:
    void StartReceive();
    Halvo::Core::Asyncs::Promise<> ReceiveFlow();

    Engine::ObjectRef<OffersItemsConfig> _offersItemsConfig;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
    std::vector<OfferItemView> _offerItemViews;
    Engine::ObjectRef<AdsController> _adsController;
    Engine::ObjectRef<RedirectConfig> _redirectConfig;
    // Localisation terms of the leaving question.
    std::string _popUpTitle;
    std::string _popUpText;

    OfferItemsModel* _offerItems = nullptr;
    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    std::function<void()> _closeAction;
    bool _canClose = false;
    PageFlowGuard _flow;

    Engine::ObjectRef<RewardController> _rewardController;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _lastChanceWindow;
    Inventory::Inventory* _inventory = nullptr;
};

} // namespace Metagame::Offers
