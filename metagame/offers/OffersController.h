#pragma once

#include "metagame/offers/OfferRemoveReason.h"
#include "metagame/offers/RuntimeOffer.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Tutorial {
class ISceneLoadingStateRespondent;
}

namespace Metagame {
class GameProgressModel;
class StartStepsController;
class StoreStatisticsModel;
struct GameTournamentModel;
} // namespace Metagame

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class IOffersButton;
class IOffersSwitcher;
class IOffersWindow;
class IRewardWindow;
class OfferModel;
class OffersAnalytics;
class OffersChildrenInjector;
class OffersConditions;
class OffersConfig;
class OffersItemsConfig;
class UserOffer;
class UserOffersConfig;

// The map screen's shop offers: at each visit it loads the player's offer records, filters the offer table, picks
// one offer per category by weight, records the new ones, and hands the result to the offers buttons and the
// window's carousel; while the map shows it drops offers that expired, were bought or became owned, opens offers
// on request and queues the automatic offer as a start step.
class OffersController final : public Engine::Component {
public:
    OffersController();
    ~OffersController() override;

    // Once per map visit, by the map root.
    void Init(Game::Tutorial::ISceneLoadingStateRespondent* sceneLoadingRequest, GameProgressModel* gameProgress,
              StoreStatisticsModel* storeStatisticsModel, GameTournamentModel* gameTournamentModel,
              Inventory::Inventory* inventory, StartStepsController* startStepsController);
    // The initialisation again with the same collaborators (the show-all toggle).
    void ReInit();

    bool HasOffers() const { return !_actualOffers.empty(); }
    bool IsShownAutoOffer() const { return _shownAutoOffer; }
    // Opens the first current offer unless there is none or it is shown on the right button.
    void ForceOpenFirstOffer();
    void CloseWindow();
    // Opens the window on the offer and shows its page as the forced one.
    void ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer);
    // Drops what became owned, then shows the window on the offer; nobody waits for it.
    void OpenOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer);
    void OffersButtonOnClick(const std::shared_ptr<RuntimeOffer>& runtimeOffer) { OpenOffer(runtimeOffer); }
    void ForceOffersButtonOnClick(const std::shared_ptr<RuntimeOffer>& runtimeOffer) { ForceOpenOffer(runtimeOffer); }
    bool isWindowVisible() const;
    bool isWindowOpened() const;

    // Every frame with checkOwned false, before each opening with it true.
    void UpdateRemoveOffers(bool checkOwned);
    OfferRemoveReason CheckOfferRemove(const RuntimeOffer& runtimeOffer, bool checkOwned) const;
    // The rows picked for this visit, one per category, categories in first-seen order.
    std::vector<OfferModel*> FilterOffers();
    // Every known item of the offer is non-consumable and owned, and there is at least one.
    bool CheckOfferOwned(const OfferModel& offer) const;
    // Negative, zero or positive as x shows before, with or after y: timed ones by expiry, before untimed ones.
    static int OffersSort(const RuntimeOffer& x, const RuntimeOffer& y);
    // The start step: opens the first new automatic offer, then waits until its window and reward have gone.
    Engine::Routine RunFirstAutoOfferAsync();
    bool IsAutoOfferFinished() const;

    const RuntimeOfferList& actualOffers() const { return _actualOffers; }
    const std::shared_ptr<RuntimeOffer>& forcedOffer() const { return _forcedOffer; }
    const std::vector<OfferModel*>& currentOffersList() const { return _currentOffersList; }

    // The tables come from the content package, not the scene: the map root hands them over before Init.
    void SetMetagameData(const MetagameTablesData::MetagameData* metagameData) { _metagameData = metagameData; }
    void SetConfigs(OffersConfig* config, OffersItemsConfig* itemsConfig, UserOffersConfig* userConfig);
    void SetViews(IOffersWindow* offersWindow, IOffersSwitcher* offersSwitcher, IOffersButton* offersButton,
                  IOffersButton* rightOffersButton, IRewardWindow* rewardController);

    HALVO_FIELDS(OffersController, HALVO_FIELD(_injector, "_injector"), HALVO_FIELD(_offersWindow, "_offersWindow"), HALVO_FIELD(_config, "_config"),
                 HALVO_FIELD(_itemsConfig, "_itemsConfig"), HALVO_FIELD(_userConfig, "_userConfig"),
                 HALVO_FIELD(_offersSwitcher, "_offersSwitcher"), HALVO_FIELD(_offersButton, "_offersButton"),
                 HALVO_FIELD(_rightOffersButton, "_rightOffersButton"),
                 HALVO_FIELD(_rewardController, "_rewardController"))

protected:
    void Awake() override;
    void Update() override;

private:
    // The default package's tables, unless the scene or a test set them; read while the scene loads when the
    // package is there already.
    void LoadTables();
    void InitInternal();
    std::shared_ptr<RuntimeOffer> CreateRuntimeOffer(OfferModel& model, std::shared_ptr<UserOffer> user) const;
    bool showAllOffers() const;

    // Set in the scene.
    Engine::ObjectRef<OffersChildrenInjector> _injector;
    Engine::ObjectRef<IOffersWindow> _offersWindow;
    Engine::ObjectRef<OffersConfig> _config;
    Engine::ObjectRef<OffersItemsConfig> _itemsConfig;
    Engine::ObjectRef<UserOffersConfig> _userConfig;
    Engine::ObjectRef<IOffersSwitcher> _offersSwitcher;
    Engine::ObjectRef<IOffersButton> _offersButton;
    Engine::ObjectRef<IOffersButton> _rightOffersButton;
    // The reward pop-up; set in the scene until the reward window reaches the offers by injection.
    Engine::ObjectRef<IRewardWindow> _rewardController;
    const MetagameTablesData::MetagameData* _metagameData = nullptr;

    // Run-time state.
    std::unique_ptr<OffersConditions> _conditions;
    RuntimeOfferList _actualOffers;
    std::shared_ptr<RuntimeOffer> _forcedOffer;
    std::vector<OfferModel*> _currentOffersList;
    Inventory::Inventory* _inventory = nullptr;
    StartStepsController* _startStepsController = nullptr;
    GameTournamentModel* _gameTournamentModel = nullptr;
    OffersAnalytics* _offersAnalytics = nullptr;
    Game::Tutorial::ISceneLoadingStateRespondent* _sceneLoadingRequest = nullptr;
    bool _shownAutoOffer = false;
    int _pagesInitFrame = -1;
};

} // namespace Metagame::Offers
