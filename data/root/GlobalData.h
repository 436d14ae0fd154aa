#pragma once

#include "data/root/BillingFacade.h"
#include "data/root/CloudSaveState.h"
#include "data/root/GlobalDataCloudHost.h"
#include "data/root/IUserSettingsConfig.h"
#include "data/root/NotificationTables.h"
#include "data/root/SaveViewData.h"
#include "data/root/UserSettingsConfig.h"

#include "data/global/EmeraldOfferStatistics.h"
#include "data/global/IGameAuthProvider.h"
#include "data/global/IMusicManager.h"
#include "data/global/IPlayerSettingsModel.h"
#include "data/global/IntroStatisticsModel.h"
#include "data/global/MapScreenState.h"
#include "data/global/MissionProgressModel.h"
#include "data/global/ModifiersInfo.h"
#include "data/global/RecomrndationSubscriptionStatistics.h"
#include "data/inventory/Inventory.h"
#include "data/saves/SaveLoad.h"
#include "data/saves/UserSaveConfig.h"
#include "data/statistics/QuestStatistics.h"
#include "data/statistics/TournamentStatistics.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/tables/MetagameData.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "data/tables/IAPProducts.h"
#include "services/cloud/UserCloudConfig.h"
#include "services/cloud/UserCloudController.h"
#include "services/notifications/PushNotificationController.h"
#include "services/notifications/PushNotificationManager.h"
#include "services/users/MigrationAnalyticsReporter.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/sdk/billing/BillingCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

enum class SessionState : std::int32_t { NotInit = 0, Inited = 1, Checked = 2 };

// The root of the game data: lives in the loading scene until the app quits. Starts the services once, holds the
// player's saved state and the inventory over it, and writes the state on every save trigger while it is valid.
class GlobalData : public Engine::Component, public ISubscriptionsHelper {
public:
    using MetagameData = Metagame::MetagameTablesData::MetagameData;

    // The cached instance; found among the loaded scenes (and started) on first use. Null while there is none.
    static GlobalData* instance();

    // Scene-set.
    std::string _savePath = "savedGames.gd";
    std::string _saveBackupPath = "savedGames_backup.gd";
    Engine::ObjectRef<Metagame::MetagameTablesData::MetagameAssetBundleProxy> _metagameProxy;
    Engine::ObjectRef<Halvo::Core::CheckInternetConfig> _checkInternet;
    // The player's stored settings; the user file "UserSettings" unless code sets another.
    std::shared_ptr<IUserSettingsConfig> _settings = std::make_shared<UserSettingsConfig>();
    std::shared_ptr<UserSaveConfig> _saveConfig = std::make_shared<UserSaveConfig>();
    // The survey service's application key (64 letters and digits).
    std::string _brumolaAppKey;
    Engine::ObjectRef<Game::MissionProgressModel> _gameSettingsModel;
    std::vector<Engine::ObjectRef<IPlayerSettingsModel>> _playerSettingsModels;
    Engine::ObjectRef<IMusicManager> _musicManager;
    Engine::ObjectRef<Halvo::LocalNotifications::PushNotificationManager> _pushNotificationManager;
    Engine::ObjectRef<Halvo::Cloud::UserCloudController> _cloudController;
    Engine::ObjectRef<ModifiersInfo> _modifiersInfo;
    Engine::ObjectRef<IntroStatisticsModel> _introStatisticsModel;
    Engine::ObjectRef<Game::Statistics::EmeraldOfferStatistics> _emeraldOfferStatistics;
    // The products registered with the store service at start-up; none registers nothing.
    Engine::ObjectRef<Engine::Sdk::Billing::BillingCatalogue> _billingCatalogue;

    bool InitedBaseData = false;
    Data::MapScreenState MapScreenState = Data::MapScreenState::Unknown;
    std::int32_t SetSelectedHero = -1;
    Runtime::DateTime StartSessionTime;
    SessionState StartNewSession = SessionState::NotInit;
    bool FirstOpenFinished = false;
    std::function<void(SaveLoadData&)> saved;
    std::function<void(SaveLoadData&)> loaded;
    bool DebugMode = false;
    std::int32_t StartMissionBundleAmount = 15;

    HALVO_FIELDS(GlobalData, HALVO_FIELD(_savePath, "_savePath"), HALVO_FIELD(_saveBackupPath, "_saveBackupPath"),
                 HALVO_FIELD(_metagameProxy, "_metagameProxy"), HALVO_FIELD(_brumolaAppKey, "_brumolaAppKey"),
                 HALVO_FIELD(_gameSettingsModel, "_gameSettingsModel"),
                 HALVO_FIELD(_playerSettingsModels, "_playerSettingsModels"),
                 HALVO_FIELD(_musicManager, "_musicManager"),
                 HALVO_FIELD(_pushNotificationManager, "_pushNotificationManager"),
                 HALVO_FIELD(_cloudController, "_cloudController"), HALVO_FIELD(_checkInternet, "_checkInternet"),
                 HALVO_FIELD(_modifiersInfo, "_modifiersInfo"),
                 HALVO_FIELD(_introStatisticsModel, "_introStatisticsModel"),
                 HALVO_FIELD(_emeraldOfferStatistics, "_emeraldOfferStatistics"),
                 HALVO_FIELD(_billingCatalogue, "_billingCatalogue"),
                 HALVO_FIELD(StartMissionBundleAmount, "StartMissionBundleAmount"))

    GlobalData();
    ~GlobalData() override;

    // Start-up, once per run: callers check InitedBaseData.
    void InitBaseData();
    void InitServices();
    void InitSave();
    void InitGameData();
    void LoadAndApplySettings();
    void InitContent();
    bool NeedInitContent();
    // Sets the progress flag for the content beyond the built-in packages once more story missions are finished
    // than they cover; returns the flag.
    bool NeedLoadAssetBandles();

    // Saved state.
    void LoadGame();
    void SaveGame();
    void Reset(const SaveLoadData& value);
    Runtime::DateTime GetLastSaveTime() const;
    Metagame::GameProgressModel* GetGameProgress();
    Metagame::RaidsModel* GetRaids();
    Metagame::ChestsModel* GetChests();
    Metagame::StoreModel* GetStoreModel();
    Metagame::BuildingsModel* GetBuildingsModel();
    Metagame::UpgradeStatisticsModel* GetUpgradeStatisticsModel();
    Metagame::StorylineStatisticsModel* GetStorylineStatisticsModel();
    Metagame::StoreStatisticsModel* GetStoreStatisticsModel();
    Metagame::QuestsModel* GetQuestModel();
    Metagame::Laboratory::ResearchModel* GetResearchModel();
    Metagame::GameEventsModel* GetGameEventsModel();
    Metagame::SubscriptionsModel* GetSubscriptionsModel();
    Metagame::LotteryModel* GetLotteryModel();
    Metagame::GameTournamentModel* GetGameTournamentModel();
    // The saved storyline values keep at most this many names: a new name beyond it is refused (logged once a run),
    // a known one is still updated.
    static constexpr std::size_t MaxStorylineValues = 256;
    void SetStorylineValue(std::string_view valueName, std::int32_t value);
    std::int32_t GetStorylineValue(std::string_view valueName);
    SaveLoad& saveLoad() { return *_saveLoad; }

    // Other accessors.
    MetagameData* GetMetagameData();
    Metagame::Inventory::Inventory* GetInventory() { return _inventory.get(); }
    // Built with the inventory over the loaded state; null before.
    Metagame::Quests::QuestStatistics* GetQuestStatistics() { return _questStatistics.get(); }
    // Built beside the quest hub over the same inventory; null before.
    Metagame::GameTournament::TournamentStatistics* GetTournamentStatistics() { return _tournamentStatistics.get(); }
    Game::MissionProgressModel* GetGameSettings() { return _gameSettingsModel.Get(); }
    Metagame::IAPProducts& GetIAPProducts() { return *_iapProducts; }
    // The store service's facade; it lives with this root.
    BillingFacade& GetBillingFacade() { return *_billingFacade; }
    Halvo::LocalNotifications::INotificationSender* GetNotificationSender() {
        return _pushNotificationController.get();
    }
    IPlayerSettingsModel* GetPlayerSettings(int index);
    IMusicManager* GetMusicManager() { return _musicManager.Get(); }
    IUserSettingsConfig* userSettings() { return _settings.get(); }
    ModifiersInfo* GetModifiersInfo() { return _modifiersInfo.Get(); }
    Halvo::Cloud::UserCloudConfig* GetUserCloudConfig();
    void SetIntroStatisticsModel(IntroStatisticsModel* model) { _introStatisticsModel = model; }
    Game::Statistics::EmeraldOfferStatistics* GetEmeraldOfferStatistics() { return _emeraldOfferStatistics.Get(); }
    // None until the game data is set up, and none when no story mission unlocks the subscriptions.
    Game::Statistics::RecomrndationSubscriptionStatistics* GetRecomrndationSubscriptionStatistics() {
        return _recomrndationSubscriptionStatistics.get();
    }
    // The sign-in window and popups of the screen that set itself here; none once it is gone.
    UI::Metagame::IGameAuthProvider* gameAuthProvider() { return _gameAuthProvider.Get(); }
    void SetGameAuthProvider(UI::Metagame::IGameAuthProvider* provider) { _gameAuthProvider = provider; }

    // What the save-conflict dialog's save views read (their _data); null while the tables are not loaded.
    std::shared_ptr<const Halvo::Cloud::ISaveViewData> GetSaveViewData();
    // The cloud controller's host; the loading window sets its reloadMap.
    GlobalDataCloudHost& cloudHost() { return *_cloudHost; }

    // Cloud and connectivity; a failure inside completes the task with it.
    Engine::Task<> StartCloudAsync();
    Engine::Task<> SignInCloudAsync();
    Engine::Task<bool> CheckInternet();

    bool HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const override;

    void SendLoadingAnalytics();

    // The background action the notification controller runs each time the app goes to the background.
    void ScheduleNotifications();

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    MetagameData* metagameDataInternal();
    void InitNotifications();
    void InitCloud();
    void ResetEquipmentViews();
    void SendIntroAnalytics();
    void SendSessionPaused();
    Runtime::DateTime BuildingFullTime(Metagame::BuildingModel& building);

    std::unique_ptr<SaveLoad> _saveLoad;
    std::unique_ptr<Metagame::Inventory::Inventory> _inventory;
    std::unique_ptr<Metagame::Quests::QuestStatistics> _questStatistics;
    std::unique_ptr<Metagame::GameTournament::TournamentStatistics> _tournamentStatistics;
    std::unique_ptr<Game::Statistics::RecomrndationSubscriptionStatistics> _recomrndationSubscriptionStatistics;
    Engine::ObjectRef<UI::Metagame::IGameAuthProvider> _gameAuthProvider;
    std::unique_ptr<Metagame::IAPProducts> _iapProducts;
    std::unique_ptr<BillingFacade> _billingFacade;
    std::shared_ptr<GlobalDataCloudHost> _cloudHost = std::make_shared<GlobalDataCloudHost>(*this);
    std::shared_ptr<const Halvo::Cloud::ISaveViewData> _saveViewData;
    std::shared_ptr<Halvo::Users::Storage::MigrationAnalyticsReporter> _migrationAnalytics =
        std::make_shared<Halvo::Users::Storage::MigrationAnalyticsReporter>();
    std::unique_ptr<NotificationTables> _notificationTables;
    std::unique_ptr<Halvo::LocalNotifications::PushNotificationController> _pushNotificationController;
    bool _storylineCapLogged = false;
};

} // namespace Data
