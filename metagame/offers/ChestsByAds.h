#pragma once

#include "metagame/offers/OfferPage.h"
#include "metagame/offers/OffersChestStatus.h"
#include "metagame/offers/PageFlowGuard.h"

#include "core/asyncs/Promise.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"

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

class AdsController;
class AdsWatchTimerView;
class ChestsByAdsProgressCell;
class ChestsByAdsUserOffersConfig;
class ChestsByAdsWatch;
class OffersChest;
class OffersChestButton;
struct OfferChestSteps;
class OffersController;
class TimerOfferView;

// The offer page that trades watched adverts for chests. Each finished advert fills one slot of the bar under
// the chests; a chest can be opened once the slots up to and including its share are filled, for free; after
// each completed share the watch button rests for a cool-down. Once every chest is opened the offer counts as
// bought. Progress lives in the user file "ChestsByAdsUserOffers". One flow (an advert or a chest) runs at a
// time: presses while one runs are ignored.
// Without `_metagameData` set, the page reads the chest rows from the global data root, and without an injected
// inventory the player's inventory from there too.
class ChestsByAds
    : public OfferPage,
      public Halvo::Game::Patterns::Injectors::IInject<Inventory::Inventory*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Elements::ChestInfoPopup*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup*>,
      public Halvo::Game::Patterns::Injectors::IInject<OffersController*> {
public:
    static constexpr std::string_view watchAdsPerChestParameter = "AdsCount";
    static constexpr int watchAdsPerChestDefaultValue = 2;
    static constexpr std::string_view watchAdsTimeoutParameter = "AdsTimeout";
    static constexpr int watchAdsTimeoutDefaultValue = 1;
    static constexpr std::string_view chestParameterFormat = "Chest[{0}]";

    ChestsByAds();
    ~ChestsByAds() override;

    void Inject(Inventory::Inventory* inventory) override { _inventory = inventory; }
    void Inject(UI::Elements::ChestInfoPopup* chestInfoPopup) override;
    void Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* chestOpeningWindow) override;
    void Inject(UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* noSpaceInStoragePopup) override;
    void Inject(OffersController* offersController) override;

    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void Refresh();
    void RefreshProgress();
    void RefreshAdTimer();
    // Marks the offer bought once every chest is opened.
    void RefreshComplete();
    bool IsComplete() const;
    // Whether the watch button rests: some adverts were watched and the last one completed a share.
    bool IsTimerEnabled(int watchedAds) const;
    std::string GetChestId(int chestIndex) const;
    static std::string FormatChestParameter(int chestIndex);

    // Presses.
    void ChestButtonOnClick(OffersChestButton* button);
    void AdsWatchOnWatch();
    // Generates the chest's contents, then grants them when the storages have room; false when nothing was
    // granted.
    Halvo::Core::Asyncs::Promise<bool> OpenChest(std::string chestId);
    // True when the storages take the chest; otherwise asks the storage-full pop-up and answers false.
    Halvo::Core::Asyncs::Promise<bool> CheckSpaceAsync(std::string chestId);
    void ShowChestInfoPopup(const std::string& chestId);

    int watchAdsPerChest() const { return _watchAdsPerChest; }
    Runtime::TimeSpan watchAdsTimeout() const { return _watchAdsTimeout; }
    const std::vector<Engine::ObjectRef<ChestsByAdsProgressCell>>& cells() const { return _cells; }
    bool flowRunning() const { return _flowGuard.busy(); }

    // Scene values, and stand-ins for the injected windows.
    void SetParts(TimerOfferView* timerOfferView, ChestsByAdsUserOffersConfig* adsUserOffersConfig,
                  std::vector<OffersChest*> chests, ChestsByAdsWatch* adsWatch, AdsWatchTimerView* adsWatchTimer,
                  MetagameTablesData::MetagameData* metagameData, AdsController* adsController);
    void SetChestInfoPopup(UI::Metagame::IChestInfoPopup* chestInfoPopup);

    HALVO_FIELDS_DERIVED(ChestsByAds, OfferPage, HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_adsUserOffersConfig, "_adsUserOffersConfig"), HALVO_FIELD(_chests, "_chests"),
                         HALVO_FIELD(_adsWatch, "_adsWatch"), HALVO_FIELD(_adsWatchTimer, "_adsWatchTimer"),
                         HALVO_FIELD(_metagameData, "_metagameData"), HALVO_FIELD(_adsController, "_adsController"))

private:
    Halvo::Core::Asyncs::Promise<> WatchFlow();
    Halvo::Core::Asyncs::Promise<> ChestFlow();
    const std::string& offerId() const;
    OffersChestStatus StatusOf(int chestIndex, int watchedAds) const;
    Inventory::Inventory* inventory() const;
    OfferChestSteps chestSteps() const;

    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    Engine::ObjectRef<ChestsByAdsUserOffersConfig> _adsUserOffersConfig;
    // Left to right.
    std::vector<Engine::ObjectRef<OffersChest>> _chests;
    Engine::ObjectRef<ChestsByAdsWatch> _adsWatch;
    Engine::ObjectRef<AdsWatchTimerView> _adsWatchTimer;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<AdsController> _adsController;

    // Every progress cell, chest by chest.
    std::vector<Engine::ObjectRef<ChestsByAdsProgressCell>> _cells;
    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    int _watchAdsPerChest = watchAdsPerChestDefaultValue;
    Runtime::TimeSpan _watchAdsTimeout = Runtime::TimeSpan::FromHours(watchAdsTimeoutDefaultValue);

    Engine::ObjectRef<UI::Metagame::IChestInfoPopup> _chestInfoPopup;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> _chestOpeningWindow;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup> _noSpaceInStoragePopup;
    Engine::ObjectRef<OffersController> _offersController;
    Inventory::Inventory* _inventory = nullptr;

    PageFlowGuard _flowGuard;
    int _openingChestIndex = -1;
    bool _reportedAdsCount = false;
};

} // namespace Metagame::Offers
