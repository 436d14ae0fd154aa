#pragma once

#include "metagame/offers/DonePurchaseEventArs.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/PageFlowGuard.h"

#include "core/asyncs/Promise.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Elements {
class ChestInfoPopup;
}
namespace UI::Metagame {
class IChestInfoPopup;
}
namespace UI::Metagame::Windows::MainWindow {
class IChestOpeningWindow;
class NoSpaceInStoragePopup;
} // namespace UI::Metagame::Windows::MainWindow
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class ChestsByPurchase3UserOffersConfig;
class ChestsByPurchaseProgress;
class CurrencyPackView;
class OffersChestsByPurchaseChestView;
class OffersController;
class OffersItemsConfig;
class TimerOfferView;
struct OfferChestSteps;

// The offer page that sells currency packs and rewards the amount of one currency bought through them with free
// chests. Chests unlock one at a time in threshold order; the unlocked one opens with a press on it or with the
// reward button. Progress lives in the user file "ChestsByPurchase3UserOffers". One chest flow runs at a time:
// presses while one runs are ignored. Without `_metagameData` set, the page reads the chest rows from the global
// data root, and without an injected inventory the player's inventory from there too.
class ChestsByPurchase3
    : public OfferPage,
      public Halvo::Game::Patterns::Injectors::IInject<Inventory::Inventory*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Elements::ChestInfoPopup*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup*>,
      public Halvo::Game::Patterns::Injectors::IInject<OffersController*> {
public:
    static constexpr std::string_view currencyParameter = "Currency";
    static constexpr std::string_view chestParameterFormat = "Chest[{0}]";
    static constexpr std::string_view progressParameterFormat = "Progress[{0}]";

    ChestsByPurchase3();
    ~ChestsByPurchase3() override;

    void Inject(Inventory::Inventory* inventory) override { _inventory = inventory; }
    void Inject(UI::Elements::ChestInfoPopup* chestInfoPopup) override;
    void Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* chestOpeningWindow) override;
    void Inject(UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* noSpaceInStoragePopup) override;
    void Inject(OffersController* offersController) override;

    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // Keeps the new mark while a chest waits to be opened.
    void OnDiscardNewState(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void Refresh() { RefreshChests(); }
    // At most one chest is Active: the first unopened one whose threshold is reached.
    void RefreshChests();

    // Only purchases of the page's currency count.
    void PriceViewOnDonePurchase(CurrencyPackView* view, DonePurchaseEventArs args);
    void ChestViewOnClick(OffersChestsByPurchaseChestView* view);
    void RewardButtonOnClick();
    Halvo::Core::Asyncs::Promise<bool> OpenChest(std::string chestId);
    Halvo::Core::Asyncs::Promise<bool> CheckSpaceAsync(std::string chestId);
    void ShowChestInfoPopup(const std::string& chestId);

    // The threshold of that chest: its configured one, else the one before it (0 before the first).
    int GetThreshold(int chestIndex) const;
    std::string GetChestId(int chestIndex) const;
    static std::string FormatParameter(std::string_view format, int chestIndex);

    OffersChestsByPurchaseChestView* activeChestView() const { return _activeChestView.Get(); }
    const std::string& currencyId() const { return _currencyId; }
    bool flowRunning() const { return _flowGuard.busy(); }

    // Scene values, and a stand-in for the injected preview pop-up.
    void SetParts(TimerOfferView* timerOfferView, std::vector<CurrencyPackView*> currencyPackViews,
                  OffersItemsConfig* itemsConfig, std::vector<OffersChestsByPurchaseChestView*> chestViews,
                  std::vector<ChestsByPurchaseProgress*> progresseViews, MetagameTablesData::MetagameData* metagameData,
                  ChestsByPurchase3UserOffersConfig* userOffersConfig, Engine::UI::Button* rewardButton);
    void SetChestInfoPopup(UI::Metagame::IChestInfoPopup* chestInfoPopup);

    HALVO_FIELDS_DERIVED(ChestsByPurchase3, OfferPage, HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_currencyPackViews, "_currencyPackViews"),
                         HALVO_FIELD(_itemsConfig, "_itemsConfig"), HALVO_FIELD(_chestViews, "_chestViews"),
                         HALVO_FIELD(_progresseViews, "_progresseViews"), HALVO_FIELD(_metagameData, "_metagameData"),
                         HALVO_FIELD(_chestsByPurchase3UserOffersConfig, "_chestsByPurchase3UserOffersConfig"),
                         HALVO_FIELD(_rewardButton, "_rewardButton"))

private:
    Halvo::Core::Asyncs::Promise<> ChestFlow();
    const std::string& offerId() const;
    Inventory::Inventory* inventory() const;
    OfferChestSteps chestSteps() const;

    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    std::vector<Engine::ObjectRef<CurrencyPackView>> _currencyPackViews;
    Engine::ObjectRef<OffersItemsConfig> _itemsConfig;
    // In threshold order.
    std::vector<Engine::ObjectRef<OffersChestsByPurchaseChestView>> _chestViews;
    // One bar segment per chest.
    std::vector<Engine::ObjectRef<ChestsByPurchaseProgress>> _progresseViews;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<ChestsByPurchase3UserOffersConfig> _chestsByPurchase3UserOffersConfig;
    Engine::ObjectRef<Engine::UI::Button> _rewardButton;

    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    std::string _currencyId;
    Engine::ObjectRef<UI::Metagame::IChestInfoPopup> _chestInfoPopup;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> _chestOpeningWindow;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup> _noSpaceInStoragePopup;
    Engine::ObjectRef<OffersController> _offersController;
    Inventory::Inventory* _inventory = nullptr;
    Engine::ObjectRef<OffersChestsByPurchaseChestView> _activeChestView;

    PageFlowGuard _flowGuard;
    // The chest the running flow opens, and whether its press came from the chest itself.
    int _openingChestIndex = -1;
    std::string _openingChestId;
    bool _openingFromChest = false;
};

} // namespace Metagame::Offers
