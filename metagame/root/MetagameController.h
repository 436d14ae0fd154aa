#pragma once

#include "metagame/core/IOfferRewardHelper.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/root/MapStartStepsHost.h"
#include "metagame/root/StorylineController.h"

#include "data/views/BattleMissionInfo.h"
#include "data/views/GameTournamentBattleMissionInfo.h"

#include "data/global/FromScreen.h"
#include "data/global/MapScreenState.h"
#include "data/global/MetagameTextSettingType.h"

#include "data/models/Price.h"
#include "game/tutorial/ISceneLoadingStateRespondent.h"
#include "game/tutorial/ITutorialCheckers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "ui/map/OpenBattleWindow.h"
#include "ui/metagame/MetaGameUIController.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Data {
class GlobalData;
class LoadingWindow;
} // namespace Data

namespace Game {
class MissionProgressModel;
}

namespace Metagame {
class GameProgressModel;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame {

// The root of the map scene, living exactly as long as it: takes the shared models from the global data root,
// creates the metagame controllers, plays the map's music once the map shows, hands missions to the battle scene
// and saves the state when the scene goes. Without a global data root it stays inert.
class MetagameController : public Engine::Component,
                           public Game::Tutorial::ITutorialCheckers,
                           public Game::Tutorial::ISceneLoadingStateRespondent,
                           public IOfferRewardHelper {
public:
    // The map-start routine; the loading window runs it once it has shown the map.
    void MapStart();
    // Fills the mission hand-over record, reports the start and asks the loading window for the mission's level.
    void StartLevel(const std::shared_ptr<BattleMissionInfo>& info);
    // The same for a tournament mission; the story chest and mission of an earlier start are cleared.
    void StartGameTournamentLevel(const std::shared_ptr<GameTournamentBattleMissionInfo>& info);
    // The "tutorial_end_step" report of a story start while at most ten story missions are finished.
    void SendToAnalytics();
    // An event's extra reward for each mission record; none while there is no events controller.
    std::optional<Price> GetAdditinalReward() const { return std::nullopt; }
    void RefreshStorylineMissions();
    // Queues one redraw of the inventory entry behind the entity type, once a window registers for it.
    void EntityForceRefresher(EntityType entityType);
    void CheckHaveSeenContent(EntityType entityType);
    // Walks the unlock table when the progress changed: pushes each row's state to the views, then to the root.
    void UnlockContent();
    // Waits until the inventory has no queued view refresh, then opens the window.
    Engine::Routine OpenWindowByType(Data::MapScreenState state, Data::FromScreen from);

    Data::GlobalData* GetGlobalData() const { return _globalData.Get(); }
    StorylineController* storylineController() const { return _storylineController.get(); }
    bool dataInited() const { return _dataInited; }
    bool raidControllerUnlocked() const { return _raidControllerUnlocked; }
    bool questControllerUnlocked() const { return _questControllerUnlocked; }
    bool subscriptionsControllerUnlocked() const { return _subscriptionsControllerUnlocked; }
    bool gameTournamentControllerUnlocked() const { return _gameTournamentControllerUnlocked; }

    void SetMetagameUIController(UI::Metagame::MetaGameUIController* controller) { _metagameUIController = controller; }

    // Queries and the start-steps chain.
    bool IsContentUnlocked(EntityType entityType) const override;
    bool IsStorylineMissionFinishedCount(std::int32_t count) const override;
    bool HasPlayerHelper() const override;
    bool CheckOperationItem(const std::string& itemID,
                            Game::Tutorial::OperationItemType operationItemType) const override;
    std::string GetItemIDByItemType(MetagameTablesData::ItemType itemType) const override;
    bool HasCurrency(const Price& price) const override;
    bool IsGameLoadingStateFinish(StartStepState state) const override;
    const MetagameTablesData::MetagameData* GetMetagameData() const override;
    const MetagameTablesData::LotteryRewardData* GetPlayerHelperRewardData(std::string_view itemId) const override;
    std::optional<Store::PlayerHelperInfo> GetPlayerHelperInfo(std::string_view phID) const override;
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*
    GetPlayerHelperAbilityData(std::string_view phID) const override;
    // Shows the text pop-up and lasts until it is dismissed; suited to be queued as a start step.
    Engine::Routine ShowDialog(UI::Metagame::MetagameTextSettingType type);
    bool IsDialogShown() const { return _show; }
    void SetDebugLotteryRewardID(const std::string& rewardID);
    void SetUseDebugLotteryReward(bool useDebugReward);
    void CreateStartSteps();
    // Queues the story dialog, then runs the chain.
    void StartStartSteps();
    void DisposeStartSteps();
    StartStepsController* GetStartStepsController() const { return _startStepsController.get(); }
    // "tutorial_end_step" with the given "ItemID".
    void ReportTutorialEndStep(const std::string& itemID);

    HALVO_FIELDS(MetagameController, HALVO_FIELD(_metagameUIController, "_metagameUIController"))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine MapStartRoutine();
    void CreateStorylineController();
    void RegisterEntityRefreshers();
    void RefreshInventory();
    void ListenToOpenBattleWindow();
    void OnOpenBattleWindow(std::shared_ptr<BattleMissionInfo> info);
    UI::Map::OpenBattleWindow* openBattleWindow() const;

    Engine::ObjectRef<Data::GlobalData> _globalData;
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _metagameUIController;
    std::unique_ptr<StorylineController> _storylineController;
    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    GameProgressModel* _gameProgress = nullptr;
    Engine::ObjectRef<Game::MissionProgressModel> _missionProgress;
    Engine::ObjectRef<Data::LoadingWindow> _loadingWindow;
    bool _dataInited = false;
    bool _raidControllerUnlocked = false;
    bool _questControllerUnlocked = false;
    bool _subscriptionsControllerUnlocked = false;
    bool _gameTournamentControllerUnlocked = false;
    std::map<EntityType, std::function<void(bool)>> _entityRefreshers;
    // Until the battle window lands, a mission button's open-battle event starts its mission directly.
    bool _listensToOpenBattle = false;

    // Queries and the start-steps chain.
    friend class MapStartStepsHost;
    std::unique_ptr<MapStartStepsHost> _startStepsHost;
    std::unique_ptr<StartStepsController> _startStepsController;
    bool _show = false;
};

} // namespace Metagame
