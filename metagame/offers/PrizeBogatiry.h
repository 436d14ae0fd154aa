#pragma once

#include "metagame/offers/OfferConfig.h"
#include "metagame/offers/OfferItem.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/PageFlowGuard.h"

#include "core/asyncs/Promise.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "services/support/IMessageDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
}
namespace Data {
class ISubscriptionsHelper;
}
namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
} // namespace Metagame
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::IAP {
class IIAPHost;
}

namespace Metagame::Offers {

class AdsController;
class BillingProductsConfig;
class CurrencyOffersView;
class CurrencyViewConfig;
class OfferIapPriceView;
class OfferItemsModel;
class OffersItemsConfig;
class PurchaseMessages;
class RedirectConfig;
class RewardController;
class TimerOfferView;

// A chain of prize steps, each granting one item of the offer's settings ("Index[k]" its kind, "Item[k]" and
// "Count[k]"), taken in order: free, after an advert, bought for real money, or free once that purchase is made.
// The page keeps nothing itself: the steps taken are the offer record's bought item ids, read at each configure;
// after the last step the whole offer is bought. One step's flow runs at a time; taps meanwhile do nothing.
class PrizeBogatiry
    : public OfferPage,
      public Halvo::Game::Patterns::Injectors::IInject<RewardController*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::SimpleDialog*>,
      public Halvo::Game::Patterns::Injectors::IInject<GameProgressModel*>,
      public Halvo::Game::Patterns::Injectors::IInject<StoreStatisticsModel*>,
      public Halvo::Game::Patterns::Injectors::IInject<Inventory::Inventory*> {
public:
    PrizeBogatiry();
    ~PrizeBogatiry() override;

    void Inject(RewardController* rewardController) override;
    void Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) override;
    void Inject(GameProgressModel* gameProgressModel) override { _gameProgressModel = gameProgressModel; }
    void Inject(StoreStatisticsModel* storeStatisticsModel) override { _storeStatisticsModel = storeStatisticsModel; }
    void Inject(Inventory::Inventory* inventory) override { _inventory = inventory; }

    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;

    // The current step's action by its kind; nothing for another kind, past the chain or while a flow runs.
    void OnButtonClick();
    // Each starts its flow on the current step unless one runs.
    void FreeItem();
    void AdsWatch();
    void Purchase();
    void IapInclude();
    // Grants step `index`, shows it and advances.
    Halvo::Core::Asyncs::Promise<> AddItem(int index);
    void NextButton();
    Halvo::Core::Asyncs::Promise<> ShowMessage(Halvo::Support::DialogMessage message);
    Halvo::Core::Asyncs::Promise<> ShowFormatMessage(Halvo::Support::DialogMessage message,
                                                     std::vector<std::string> args);

    int currentItem() const { return _currentItem; }
    int iapItem() const { return _iapItem; }
    const std::vector<OfferItem>& offerConfigItems() const { return _offerConfigItems; }
    bool flowRunning() const { return _flow.busy(); }

    // The store, connectivity check and analytics; without one, the running game's.
    void SetHost(std::shared_ptr<IAP::IIAPHost> host) { _host = std::move(host); }
    // Who answers the perks; without one, the global data root.
    void SetSubscriptions(Data::ISubscriptionsHelper* subscriptions);
    // What a page template cannot name: the tables the pack puts into the content package, and the advert runner
    // and price button when the page is made in code.
    void SetTables(OffersItemsConfig* offersItemsConfig, BillingProductsConfig* billingProductsConfig);
    void SetViews(OfferIapPriceView* iapPriceView, AdsController* adsController);

    HALVO_FIELDS_DERIVED(PrizeBogatiry, OfferPage, HALVO_FIELD(_configIndexParameter, "_configIndexParameter"),
                         HALVO_FIELD(_configItemParameter, "_configItemParameter"),
                         HALVO_FIELD(_configCountParameter, "_configCountParameter"),
                         HALVO_FIELD(_offersItemsConfig, "_offersItemsConfig"),
                         HALVO_FIELD(_billingProductsConfig, "_billingProductsConfig"),
                         HALVO_FIELD(_redirectConfig, "_redirectConfig"), HALVO_FIELD(_iapPriceView, "_iapPriceView"),
                         HALVO_FIELD(_adsController, "_adsController"), HALVO_FIELD(_timerView, "_timerView"),
                         HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"),
                         HALVO_FIELD(_currencies, "_currencies"), HALVO_FIELD(_buttonsActive, "_buttonsActive"),
                         HALVO_FIELD(_buttonsInactive, "_buttonsInactive"), HALVO_FIELD(_lockIcon, "_lockIcon"),
                         HALVO_FIELD(_messages, "_messages"))

private:
    using FlowScope = PageFlowGuard::Scope;

    std::string StepKey(const std::string& pattern, int index) const;
    const std::string& Kind(int index) const;
    bool IsTaken(int index) const;
    int StepCount() const { return static_cast<int>(_buttonsActive.size()); }
    // The current step exists and can be acted on.
    bool HasCurrentStep() const;
    void ShowStep(int index);
    void SetShown(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, int index, bool shown);
    void SetButtonInteractable(int index, bool interactable);
    void SetPriceShown(bool shown);
    // Starts `flow` when no flow runs; the flow holds the scope for its whole length.
    void StartFlow(Halvo::Core::Asyncs::Promise<> (PrizeBogatiry::*flow)(FlowScope));

    Halvo::Core::Asyncs::Promise<> FreeFlow(FlowScope scope);
    Halvo::Core::Asyncs::Promise<> AdsFlow(FlowScope scope);
    Halvo::Core::Asyncs::Promise<> PurchaseFlow(FlowScope scope);
    Halvo::Core::Asyncs::Promise<> IapIncludeFlow(FlowScope scope);
    // What a grant owes the player, with no wait: the report, the item and its mark in the saved records.
    bool GrantStep(int index);
    // The reward window of a granted step, then the advance.
    Halvo::Core::Asyncs::Promise<> ShowRewardAndAdvance(int index);
    IAP::IIAPHost* Host();
    bool HasStopAdvertising() const;

    std::string _configIndexParameter = "Index[{0}]";
    std::string _configItemParameter = "Item[{0}]";
    std::string _configCountParameter = "Count[{0}]";
    Engine::ObjectRef<OffersItemsConfig> _offersItemsConfig;
    Engine::ObjectRef<BillingProductsConfig> _billingProductsConfig;
    Engine::ObjectRef<RedirectConfig> _redirectConfig;
    Engine::ObjectRef<OfferIapPriceView> _iapPriceView;
    Engine::ObjectRef<AdsController> _adsController;
    Engine::ObjectRef<TimerOfferView> _timerView;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
    std::vector<Engine::ObjectRef<CurrencyOffersView>> _currencies;
    std::vector<Engine::ObjectRef<Engine::SceneObject>> _buttonsActive;
    std::vector<Engine::ObjectRef<Engine::SceneObject>> _buttonsInactive;
    std::vector<Engine::ObjectRef<Engine::SceneObject>> _lockIcon;
    Engine::ObjectRef<PurchaseMessages> _messages;

    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    OfferItemsModel* _offerItems = nullptr;
    OfferConfig _offerConfig;
    std::vector<OfferItem> _offerConfigItems;
    int _currentItem = 0;
    int _iapItem = 0;
    // A chain that cannot be taken from where it stands; its steps do nothing.
    bool _blocked = false;

    Engine::ObjectRef<RewardController> _rewardController;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    GameProgressModel* _gameProgressModel = nullptr;
    StoreStatisticsModel* _storeStatisticsModel = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    std::shared_ptr<IAP::IIAPHost> _host;
    Engine::InterfaceRef<Data::ISubscriptionsHelper> _subscriptions;
    PageFlowGuard _flow;
};

} // namespace Metagame::Offers
