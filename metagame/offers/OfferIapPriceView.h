#pragma once

#include "metagame/offers/DonePurchaseEventArs.h"
#include "metagame/offers/OfferItem.h"
#include "metagame/offers/OfferPriceView.h"

#include "core/asyncs/Promise.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationParams.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "services/support/IMessageDialog.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace UI::Dialogs {
class Fader;
}
namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
}
namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
} // namespace Metagame
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}
namespace Metagame::IAP {
class IIAPHost;
}

namespace Metagame::Offers {

class BillingProductsConfig;
class FormatIapPriceConfig;
class OffersAnalytics;
class PurchaseMessages;
class RedirectConfig;
class RewardController;
class UserOffersConfig;

// The price button that sells one items row for real money: the store's price of the row's product with its
// discount, and on a click the purchase, the grant, the marks in the offer records and the reward window.
// One purchase runs at a time; the button is not interactable while it runs. Without `_billingProductsConfig` or
// `_metagameData` set, the button reads the product catalogue from the content package and the item catalogue
// from the global data root.
class OfferIapPriceView
    : public OfferPriceView,
      public Halvo::Game::Patterns::Injectors::IInject<Inventory::Inventory*>,
      public Halvo::Game::Patterns::Injectors::IInject<StoreStatisticsModel*>,
      public Halvo::Game::Patterns::Injectors::IInject<GameProgressModel*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Dialogs::Fader*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::SimpleDialog*>,
      public Halvo::Game::Patterns::Injectors::IInject<RewardController*> {
public:
    OfferIapPriceView();
    ~OfferIapPriceView() override;

    void Inject(Inventory::Inventory* inventory) override { _inventory = inventory; }
    void Inject(StoreStatisticsModel* storeStatisticsModel) override { _storeStatisticsModel = storeStatisticsModel; }
    void Inject(GameProgressModel* gameProgressModel) override { _gameProgressModel = gameProgressModel; }
    void Inject(UI::Dialogs::Fader* fader) override;
    void Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) override;
    void Inject(RewardController* rewardController) override;

    // Starts a purchase unless one is running; the click does not wait for it.
    void Purchase();
    Halvo::Core::Asyncs::Promise<> ShowMessage(Halvo::Support::DialogMessage messages);
    // The message's text term takes the arguments as its parameters "0", "1", …
    Halvo::Core::Asyncs::Promise<> ShowFormatMessage(Halvo::Support::DialogMessage messages,
                                                     std::vector<std::string> args);
    // The items that are not consumable and already owned, in order; ids the catalogue lacks are left out.
    std::vector<OfferItem> OwnedFilter(std::span<const OfferItem> items) const;
    void AddItemToInventory(const OfferItem& item);
    void RefreshPrice();
    void RefreshPurchaseButton();

    Engine::UI::UIEvent<DonePurchaseEventArs>& donePurchase() { return _donePurchase; }
    bool purchasing() const { return _purchasing; }
    const std::string& productId() const { return _productId; }
    int discount() const { return _discount; }

    // Scene values.
    void SetLabels(Engine::UI::Button* purchaseButton, Engine::UI::Text* discountText, Engine::UI::Text* prevPriceText,
                   Engine::UI::Text* actualPriceText, Engine::UI::LocalizedText* purchaseButtonText);
    void SetDiscountVisuals(Engine::SceneObject* strokeObject, Engine::SceneObject* discountRootObject);
    void SetConfigs(FormatIapPriceConfig* formatIap, UserOffersConfig* userOffers,
                    MetagameTablesData::MetagameData* metagameData, PurchaseMessages* messages,
                    RedirectConfig* redirectConfig, BillingProductsConfig* billingProductsConfig);
    void SetMarks(bool markOfferPurchased, bool markOfferItemsPurchased);
    void SetCaptions(std::string purchasedText, std::string purchaseText);
    // The store, connectivity check and analytics to use; without one, the running game's while the global data
    // root exists.
    void SetHost(std::shared_ptr<IAP::IIAPHost> host) { _host = std::move(host); }

    HALVO_FIELDS(OfferIapPriceView, HALVO_FIELD(_purchaseButton, "_purchaseButton"),
                 HALVO_FIELD(_discountText, "_discountText"), HALVO_FIELD(_prevPriceText, "_prevPriceText"),
                 HALVO_FIELD(_actualPriceText, "_actualPriceText"), HALVO_FIELD(_formatIap, "_formatIap"),
                 HALVO_FIELD(stroke, "stroke"), HALVO_FIELD(discountRoot, "discountRoot"),
                 HALVO_FIELD(_discountFormat, "_discountFormat"), HALVO_FIELD(_userOffers, "_userOffers"),
                 HALVO_FIELD(_metagameData, "_metagameData"), HALVO_FIELD(_messages, "_messages"),
                 HALVO_FIELD(_redirectConfig, "_redirectConfig"),
                 HALVO_FIELD(_billingProductsConfig, "_billingProductsConfig"),
                 HALVO_FIELD(_markOfferPurchased, "_markOfferPurchased"),
                 HALVO_FIELD(_markOfferItemsPurchased, "_markOfferItemsPurchased"),
                 HALVO_FIELD(_purchaseButtonText, "_purchaseButtonText"), HALVO_FIELD(_purchasedText, "_purchasedText"),
                 HALVO_FIELD(_purchaseText, "_purchaseText"), HALVO_FIELD(_donePurchase, "donePurchase"))

protected:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer, OfferItemsModel* offerItems) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Halvo::Core::Asyncs::Promise<> PurchaseFlow();
    // Everything a Success owes the player, with no wait in between. Returns the owned items.
    std::vector<OfferItem> CompletePurchase();
    IAP::IIAPHost* Host();
    void SetInteractable();

    Engine::ObjectRef<Engine::UI::Button> _purchaseButton;
    Engine::ObjectRef<Engine::UI::Text> _discountText;
    Engine::ObjectRef<Engine::UI::Text> _prevPriceText;
    Engine::ObjectRef<Engine::UI::Text> _actualPriceText;
    Engine::ObjectRef<FormatIapPriceConfig> _formatIap;
    Engine::ObjectRef<Engine::SceneObject> stroke;
    Engine::ObjectRef<Engine::SceneObject> discountRoot;
    std::string _discountFormat = "-{0}%";
    Engine::ObjectRef<UserOffersConfig> _userOffers;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<PurchaseMessages> _messages;
    Engine::ObjectRef<RedirectConfig> _redirectConfig;
    Engine::ObjectRef<BillingProductsConfig> _billingProductsConfig;
    bool _markOfferPurchased = true;
    bool _markOfferItemsPurchased = true;
    Engine::ObjectRef<Engine::UI::LocalizedText> _purchaseButtonText;
    std::string _purchasedText;
    std::string _purchaseText;
    Engine::UI::UIEvent<DonePurchaseEventArs> _donePurchase;

    std::string _productId;
    int _discount = 0;
    std::shared_ptr<RuntimeOffer> _offerModel;
    OfferItemsModel* _offerItems = nullptr;

    Inventory::Inventory* _inventory = nullptr;
    StoreStatisticsModel* _storeStatisticsModel = nullptr;
    GameProgressModel* _gameProgressModel = nullptr;
    Engine::ObjectRef<UI::Dialogs::Fader> _fader;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    Engine::ObjectRef<RewardController> _rewardController;
    OffersAnalytics* _offersAnalytics = nullptr;

    std::shared_ptr<IAP::IIAPHost> _host;
    Runtime::ScopedSubscription _initialized;
    bool _purchasing = false;
    bool _bought = false;
};

} // namespace Metagame::Offers
