/*
 * Starts the game's services, loads the saved state, builds the inventory and statistics over it,
 * and fills the hero settings from the tables. The first call of instance() that finds a root runs
 * this start-up in a fixed order. `_saveLoad` holds the state in play and `_saveConfig` the user
 * file's record: LoadGame copies from the record to the state, SaveGame the other way. The model
 * getters look the state up at each call and answer null without one. Losing focus and being
 * destroyed both trigger a save.
 */
#include "data/root/GlobalData.h"

#include "data/root/TarvexAnalyticsHelper.h"
#include "data/survey/BrumolaImpl.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/saves/SaveRepairs.h"
#include "services/ads/HalvoAds.h"
#include "services/analytics/HalvoAnalytics.h"

#include "platform/engine/Object.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Data {

namespace {

using PlayerSettingsValueType = IPlayerSettingsModel::ValueType;
using Halvo::Analytics::HalvoAnalytics;

// A function-local static is constructed at first use, so it does not depend on the order of
// static initialisation. instance() fills it and OnDestroy empties it.
Engine::ObjectRef<GlobalData>& Cached() {
    static Engine::ObjectRef<GlobalData> cached;
    return cached;
}

// Settings values are created when missing; a missing setting keeps the current value.
void SetFromSetting(IPlayerSettingsModel& model, PlayerSettingsValueType type, std::string_view setting,
                    const Metagame::MetagameTablesData::MetagameData& tables) {
    std::optional<float> held = model.FindSettingsValue(type);
    if (!held)
        held = model.AddSettingsValue(type);
    model.SetSettingsValue(type, tables.GetSettingFloatParametr(setting, *held));
}

} // namespace

GlobalData* GlobalData::instance() {
    Engine::ObjectRef<GlobalData>& cached = Cached();
    if (!cached) {
        GlobalData* found = Engine::Object::FindObjectOfType<GlobalData>();
        if (found == nullptr)
            return nullptr;
        // Cached before InitBaseData runs: start-up code that asks for the instance then gets this
        // root. Otherwise it would find InitedBaseData still false and begin a second start-up
        // inside the first.
        cached = found;
        if (!found->InitedBaseData)
            found->InitBaseData();
    }
    return cached.Get();
}

// StartSessionTime begins here, so play time counts from construction until a gain of focus
// restarts it. The inventory and statistics stay null until InitSave has a state to build them on.
GlobalData::GlobalData()
    : StartSessionTime(Runtime::DateTime::Now())
    , _saveLoad(std::make_unique<SaveLoad>())
    , _iapProducts(std::make_unique<Metagame::IAPProducts>())
    , _billingFacade(std::make_unique<BillingFacade>()) {}

GlobalData::~GlobalData() = default;

void GlobalData::Awake() {
    ResetEquipmentViews();
}

void GlobalData::ResetEquipmentViews() {
    for (const Engine::ObjectRef<IPlayerSettingsModel>& reference : _playerSettingsModels) {
        IPlayerSettingsModel* model = reference.Get();
        if (model == nullptr)
            continue;
        // The returned count only sets how often the same warning is logged: 3 gives three lines
        // for that skeleton.
        for (std::size_t wrong = model->ResetEquipmentViews(); wrong > 0; --wrong)
            Runtime::Log::Warning("Wrong configuration " + model->SkeletonName() + " equipments!");
    }
}

// The order of the steps matters. InitSave and InitGameData read the tables that InitServices
// prepares, and InitGameData also needs the progress that InitSave loads.
void GlobalData::InitBaseData() {
    Runtime::Log::Info("InitBaseData step1");
    InitServices();
    Runtime::Log::Info("InitBaseData step2");
    InitSave();
    Runtime::Log::Info("InitBaseData step3");
    InitGameData();
    Runtime::Log::Info("InitBaseData step4");
    FirstOpenFinished = false;
    // SaveGame does nothing while this is false, so the state can't be written before it is
    // initialised and repaired. If a step above throws, the flag stays false and saving stays off.
    InitedBaseData = true;
    SendIntroAnalytics();
}

void GlobalData::InitServices() {
    Runtime::Log::Info("InitServices step1");
    HalvoAnalytics::Init();
    Runtime::Log::Info("InitServices step2");
    // Missing tables stop the start-up here with an exception. The later steps only return early
    // on null tables, which would leave the game without an inventory and give no reason.
    MetagameData* tables = metagameDataInternal();
    if (tables == nullptr)
        throw std::logic_error("GlobalData.InitServices: the configuration tables did not load; set _metagameProxy "
                               "and make the content package \"default\" available before start-up");
    tables->InitBaseData(this);
    if (const Engine::Sdk::Billing::BillingCatalogue* catalogue = _billingCatalogue.Get())
        _billingFacade->RegisterCatalogue(*catalogue);
    Runtime::Log::Info("InitServices step3");
    // This switch covers the survey service as well: with advertising off in the tables, neither
    // is started.
    if (tables->IsAdvertisingEnabled()) {
        Runtime::Log::Info("InitServices step31");
        Halvo::Ads::HalvoAds::facade().Init();
        Runtime::Log::Info("InitServices step32");
        Tarvex::BrumolaWrapper::BrumolaImpl::Init(_brumolaAppKey, tables->GetSettingIntParametr("ShowSurveyRate", 1));
    }
    Runtime::Log::Info("InitServices step4");
    InitCloud();
    Runtime::Log::Info("InitServices step5");
    InitNotifications();
    Runtime::Log::Info("InitServices step6");
}

void GlobalData::InitNotifications() {
    Halvo::LocalNotifications::PushNotificationManager* manager = _pushNotificationManager.Get();
    if (manager == nullptr)
        return;
    if (!_settings)
        throw std::logic_error("GlobalData.InitNotifications: a notifications manager is set but no user settings; "
                               "set _settings as well");
    // The tables can be dereferenced because InitServices, the one caller, has already thrown if
    // they are null. The adapter is a member declared before the controller, so on destruction the
    // controller that was given it goes first.
    _notificationTables = std::make_unique<NotificationTables>(*metagameDataInternal());
    _pushNotificationController = std::make_unique<Halvo::LocalNotifications::PushNotificationController>(
        *_settings, *manager, *_notificationTables, [this] { ScheduleNotifications(); });
}

// The cloud controller meets the saved state and this root through their adapters, unless the scene set others.
void GlobalData::InitCloud() {
    Halvo::Cloud::UserCloudController* controller = _cloudController.Get();
    if (controller == nullptr)
        return;
    if (!controller->_userSaveConfig)
        controller->_userSaveConfig = std::make_shared<CloudSaveState>(_saveConfig);
    if (!controller->_host)
        controller->_host = _cloudHost;
    // Their migrations report to analytics; an adopted cloud copy reloads the settings with the other models.
    const auto settings = std::dynamic_pointer_cast<Halvo::Users::HalvoUserModelBase>(_settings);
    for (const auto& files : {controller->_userFilesConfig, controller->_filesConfig}) {
        if (!files)
            continue;
        // `analytics` is a weak reference, so the member `_migrationAnalytics` is what keeps the
        // reporter alive. An expired reference is replaced just like one that was never set.
        if (!files->analytics.lock())
            files->analytics = _migrationAnalytics;
        // Entries are compared by pointer, so settings that are already listed are not added
        // twice. `settings` is null when `_settings` is empty or isn't a HalvoUserModelBase, and
        // then nothing is added.
        const bool listed = std::any_of(files->configs.begin(), files->configs.end(),
                                        [&settings](const auto& model) { return model.lock() == settings; });
        if (settings && !listed)
            files->configs.push_back(settings);
    }
}

std::shared_ptr<const Halvo::Cloud::ISaveViewData> GlobalData::GetSaveViewData() {
    // Built at the first request that finds the tables loaded, then kept. An earlier request
    // answers null and leaves the next one to try again.
    if (!_saveViewData)
        if (MetagameData* tables = metagameDataInternal())
            _saveViewData = std::make_shared<SaveViewData>(_saveConfig, *tables);
    return _saveViewData;
}

void GlobalData::InitSave() {
    LoadGame();
    SaveLoadData* state = _saveLoad->GetSaveLoadData();
    MetagameData* tables = metagameDataInternal();
    if (state == nullptr || tables == nullptr)
        return;
    state->Init();
    // The hub holds the inventory it registered on: it goes first. The rows' research comes before it, since the
    // story quests read their targets through it and the previous state's research may be gone.
    _questStatistics.reset();
    _tournamentStatistics.reset();
    _inventory = std::make_unique<Metagame::Inventory::Inventory>(*state->GetInventory());
    tables->SetResearchModifier(state->GetResearchModel());
    // Before the inventory starts, so that a new player's starting items and the repairs reach the quests' hooks.
    _questStatistics = std::make_unique<Metagame::Quests::QuestStatistics>(state->GetQuestsModel(), *_inventory,
                                                                           *tables, *state->GetGameProgress());
    // The tournament controller hooks the saved counters on it when it is first made.
    _tournamentStatistics = std::make_unique<Metagame::GameTournament::TournamentStatistics>(*_inventory, *tables);
    _inventory->Initialization(*state->GetGameProgress(), *tables, *state->GetUpgradeStatisticsModel(),
                               *state->GetStorylineStatisticsModel(), *state->GetResearchModel(), nullptr);
    // The repairs take the inventory as well as the state, so they follow its initialisation.
    SaveRepairs::FixSave(*state, *_inventory, *tables);
    SaveRepairs::FixBrokenSave(*state, *_inventory, tables);
}

void GlobalData::InitGameData() {
    MetagameData* tables = metagameDataInternal();
    if (tables == nullptr)
        return;
    // Models and hero rows pair up by index and the shorter list ends the loop: 3 models with 5
    // rows use rows 0 to 2. An empty slot is skipped but keeps its index, so the models after it
    // still match their rows.
    for (std::size_t i = 0; i < _playerSettingsModels.size() && i < tables->Heroes.size(); ++i) {
        IPlayerSettingsModel* model = _playerSettingsModels[i].Get();
        if (model == nullptr)
            continue;
        const auto& hero = tables->Heroes[i];
        // Table values go only into values the model already holds.
        model->SetSettingsValue(PlayerSettingsValueType::HP, hero.HealPoint());
        model->SetSettingsValue(PlayerSettingsValueType::BaseDamage, hero.BaseDamage());
        model->SetSettingsValue(PlayerSettingsValueType::PercentSpread, hero.PercentSpread());
        model->SetSettingsValue(PlayerSettingsValueType::DamageSuperAttack, hero.SuperAttackDamage());
        // These five come from the shared settings table, not the hero row, so a setting that is
        // present gives every hero the same number. Only the fallback differs from model to model.
        SetFromSetting(*model, PlayerSettingsValueType::StartSP, "StartSP", *tables);
        SetFromSetting(*model, PlayerSettingsValueType::TotalSP, "TotalSP", *tables);
        SetFromSetting(*model, PlayerSettingsValueType::RollPerSP, "RollPerSP", *tables);
        SetFromSetting(*model, PlayerSettingsValueType::SuperAttackPerSP, "SuperAttackPerSP", *tables);
        SetFromSetting(*model, PlayerSettingsValueType::HitIncreaseSP, "HitIncreaseSP", *tables);
        // The spread is a percentage above the smallest hit, not a damage: the largest hit is the smallest one
        // raised by it.
        const float baseDamage = model->FindSettingsValue(PlayerSettingsValueType::BaseDamage).value_or(0);
        // Read back from the model and not from the row: a model that doesn't hold the value
        // ignored the write above, and 0 stands in for it here.
        const float spread = model->FindSettingsValue(PlayerSettingsValueType::PercentSpread).value_or(0);
        // A base of 200 with a spread of 10 gives hits from 200 to 220. With no spread held, both
        // ends are 200.
        model->SetHitDamage(IPlayerSettingsModel::HitType::Attack, baseDamage,
                            baseDamage + baseDamage * spread / 100.0f);
        const float superAttack = model->FindSettingsValue(PlayerSettingsValueType::DamageSuperAttack).value_or(0);
        // The super attack has no spread, so both ends of its range are the same.
        model->SetHitDamage(IPlayerSettingsModel::HitType::SuperAttack, superAttack, superAttack);
        model->ResetSkins({"Weapon", "Boots"});
    }
    // Unknown is also the field's initial value, so this matters when the game data is set up
    // again after the map screen has changed it.
    if (Metagame::GameProgressModel* progress = GetGameProgress(); progress && !progress->TutorialCompleted)
        MapScreenState = Data::MapScreenState::Unknown;
    const auto& unlocks = tables->StorylineUnlocks;
    // The first matching row decides which story mission unlocks the subscriptions.
    const auto subscriptions = std::find_if(unlocks.begin(), unlocks.end(), [](const auto& row) {
        return row.GetEntityType() == Metagame::EntityType::SubscriptionsUnlock;
    });
    // The progress is read at each question: a restored save replaces it.
    if (subscriptions != unlocks.end())
        _recomrndationSubscriptionStatistics = std::make_unique<Game::Statistics::RecomrndationSubscriptionStatistics>(
            [this]() -> const Metagame::GameProgressModel* { return GetGameProgress(); },
            subscriptions->StoryMissionID());
    LoadAndApplySettings();
}

void GlobalData::LoadAndApplySettings() {
    if (!_settings)
        return;
    _settings->Load();
    _settings->Apply();
}

void GlobalData::InitContent() {
    if (MetagameData* tables = metagameDataInternal())
        tables->InitContent(this);
}

// False also covers tables that are not loaded, so it does not prove that the content is there.
bool GlobalData::NeedInitContent() {
    MetagameData* tables = metagameDataInternal();
    return tables != nullptr && tables->NeedLoadContent();
}

bool GlobalData::NeedLoadAssetBandles() {
    Metagame::GameProgressModel* progress = GetGameProgress();
    if (progress == nullptr)
        return false;
    // With the default of 15, fifteen finished missions change nothing and the sixteenth sets the
    // flag. Nothing here clears it again. The cast keeps the comparison signed, so a negative
    // amount counts as below any size, even zero.
    if (StartMissionBundleAmount < static_cast<std::int32_t>(progress->StorylineFinishedMissions.size()))
        progress->AdditionContentLoaded = true;
    return progress->AdditionContentLoaded;
}

void GlobalData::LoadGame() {
    // A user file that is there but can't be read is never written over (the store leaves it alone): the game plays
    // on from the state it has, else from the legacy files or a new state, and a later start reads the file.
    const bool unreadable = !_saveConfig->Load() && _saveConfig->unreadable();
    // A save time of 0 ticks is taken to mean that the user file holds no state, and the legacy
    // files are tried instead.
    if (!unreadable && _saveConfig->data().saveTime().Ticks() != 0) {
        _saveLoad->Reset(std::make_unique<SaveLoadData>(_saveConfig->data()));
        // During start-up this returns at once, since InitedBaseData is still false. On a later
        // load it checks the copied state and writes it back.
        SaveGame();
    } else if (!unreadable || _saveLoad->GetSaveLoadData() == nullptr) {
        if (unreadable)
            Runtime::Log::Info("GlobalData: playing on without the saved state, which is kept for a later start");
        _saveLoad->Load(_savePath, _saveBackupPath);
        if (_saveLoad->GetSaveLoadData() == nullptr)
            _saveLoad->Reset(std::make_unique<SaveLoadData>());
    }
    // Each path above leaves a state in place: the user file's copy, the one already in play, one
    // from the legacy files or a new one.
    _saveLoad->Init();
}

void GlobalData::SaveGame() {
    if (!InitedBaseData)
        return;
    SaveLoadData* state = _saveLoad->GetSaveLoadData();
    if (state == nullptr)
        return;
    // An invalid state is reported and not written, so the record already in the user file stays
    // as it is.
    if (!state->IsValid()) {
        UserSaveConfig::ReportState(TarvexAnalytics::SaveGameEvent, "TrySaveInvalid", *state);
        return;
    }
    if (_saveConfig->unreadable())
        return;
    // The hook gets the state by non-const reference before it goes to the store, so its changes
    // are part of this save. It is not called for a save refused above.
    if (saved)
        saved(*state);
    _saveConfig->ResetData(*state);
    _saveConfig->Save();
}

// The copy is made before the old state is let go, so `value` may be the state in play itself.
// Only the state is replaced here: the inventory and both statistics objects are rebuilt by
// InitSave alone.
void GlobalData::Reset(const SaveLoadData& value) {
    _saveLoad->Reset(std::make_unique<SaveLoadData>(value));
    SaveGame();
}

// This is the time in the user file's record; the state in play may have changed since then.
Runtime::DateTime GlobalData::GetLastSaveTime() const {
    return _saveConfig->data().saveTime();
}

Metagame::GameProgressModel* GlobalData::GetGameProgress() {
    SaveLoadData* state = _saveLoad ? _saveLoad->GetSaveLoadData() : nullptr;
    return state ? state->GetGameProgress() : nullptr;
}

namespace {
// Calls a member getter on the state in play, or answers null when there is none. The return type
// comes from the getter, which has to return a pointer for nullptr to fit. Callers should ask
// again rather than keep the result, because a load or Reset can replace the state behind it.
template <class Getter>
auto FromState(SaveLoad& holder, Getter getter) -> decltype((holder.GetSaveLoadData()->*getter)()) {
    SaveLoadData* state = holder.GetSaveLoadData();
    return state ? (state->*getter)() : nullptr;
}
} // namespace

Metagame::RaidsModel* GlobalData::GetRaids() {
    return FromState(*_saveLoad, &SaveLoadData::GetRaids);
}
Metagame::ChestsModel* GlobalData::GetChests() {
    return FromState(*_saveLoad, &SaveLoadData::GetChests);
}
Metagame::StoreModel* GlobalData::GetStoreModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetStoreModel);
}
Metagame::BuildingsModel* GlobalData::GetBuildingsModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetBuildingsModel);
}
Metagame::UpgradeStatisticsModel* GlobalData::GetUpgradeStatisticsModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetUpgradeStatisticsModel);
}
Metagame::StorylineStatisticsModel* GlobalData::GetStorylineStatisticsModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetStorylineStatisticsModel);
}
Metagame::StoreStatisticsModel* GlobalData::GetStoreStatisticsModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetStoreStatisticsModel);
}
Metagame::QuestsModel* GlobalData::GetQuestModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetQuestsModel);
}
Metagame::Laboratory::ResearchModel* GlobalData::GetResearchModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetResearchModel);
}
Metagame::GameEventsModel* GlobalData::GetGameEventsModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetGameEventsModel);
}
Metagame::SubscriptionsModel* GlobalData::GetSubscriptionsModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetSubscriptionsModel);
}
Metagame::LotteryModel* GlobalData::GetLotteryModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetLotteryModel);
}
Metagame::GameTournamentModel* GlobalData::GetGameTournamentModel() {
    return FromState(*_saveLoad, &SaveLoadData::GetGameTournamentModel);
}

void GlobalData::SetStorylineValue(std::string_view valueName, std::int32_t value) {
    SaveLoadData* state = _saveLoad->GetSaveLoadData();
    std::vector<StorylineValue>* values = state ? state->GetStorylineValues() : nullptr;
    if (values == nullptr)
        return;
    for (StorylineValue& entry : *values) {
        if (entry.ValueName == valueName) {
            entry.Value = value;
            return;
        }
    }
    // Scripts come with downloaded content: a bad one must not grow the saved state without end.
    if (values->size() >= MaxStorylineValues) {
        // Only a new name gets this far, since a known one has already been updated and returned
        // from the loop. The flag keeps a script that repeats the call from filling the log.
        if (!_storylineCapLogged)
            Runtime::Log::Error("GlobalData: the saved storyline values hold " + std::to_string(MaxStorylineValues) +
                                " names; the new name " + std::string(valueName) + " and any later one are refused");
        _storylineCapLogged = true;
        return;
    }
    StorylineValue added;
    added.ValueName = std::string(valueName);
    added.Value = value;
    values->push_back(std::move(added));
}

std::int32_t GlobalData::GetStorylineValue(std::string_view valueName) {
    SaveLoadData* state = _saveLoad->GetSaveLoadData();
    std::vector<StorylineValue>* values = state ? state->GetStorylineValues() : nullptr;
    if (values == nullptr)
        return 0;
    for (const StorylineValue& entry : *values) {
        if (entry.ValueName == valueName)
            return entry.Value;
    }
    // A missing name and a stored 0 give the same answer, so only this warning tells them apart.
    // Without a state, 0 is returned with no warning.
    Runtime::Log::Warning("Hasnt value with name " + std::string(valueName));
    return 0;
}

GlobalData::MetagameData* GlobalData::GetMetagameData() {
    return metagameDataInternal();
}

// A missing proxy and a proxy without tables both give null, so callers have one pointer to test.
// The lookup is repeated at each call, so tables that become available later are found.
GlobalData::MetagameData* GlobalData::metagameDataInternal() {
    Metagame::MetagameTablesData::MetagameAssetBundleProxy* proxy = _metagameProxy.Get();
    return proxy ? proxy->value() : nullptr;
}

IPlayerSettingsModel* GlobalData::GetPlayerSettings(int index) {
    // Both ends are checked because operator[] does not check them. Null can also mean a valid
    // index whose slot is empty.
    if (index < 0 || static_cast<std::size_t>(index) >= _playerSettingsModels.size())
        return nullptr;
    return _playerSettingsModels[static_cast<std::size_t>(index)].Get();
}

Halvo::Cloud::UserCloudConfig* GlobalData::GetUserCloudConfig() {
    Halvo::Cloud::UserCloudController* controller = _cloudController.Get();
    return controller ? &controller->GetUserCloudConfig() : nullptr;
}

Engine::Task<> GlobalData::StartCloudAsync() {
    Halvo::Cloud::UserCloudController* controller = _cloudController.Get();
    // Inside a coroutine the exception ends up in the task, so the caller meets it when awaiting
    // and not at the call itself.
    if (controller == nullptr)
        throw std::logic_error("GlobalData.StartCloudAsync: no cloud controller is set; set _cloudController");
    Engine::Task<> started = controller->StartCloudAsync();
    co_await started;
}

Engine::Task<> GlobalData::SignInCloudAsync() {
    Halvo::Cloud::UserCloudController* controller = _cloudController.Get();
    if (controller == nullptr)
        throw std::logic_error("GlobalData.SignInCloudAsync: no cloud controller is set; set _cloudController");
    Engine::Task<> signedIn = controller->SignInAsync();
    co_await signedIn;
}

Engine::Task<bool> GlobalData::CheckInternet() {
    Halvo::Core::CheckInternetConfig* check = _checkInternet.Get();
    // A missing check fails the task instead of answering false, which would look like being
    // offline.
    if (!check)
        throw std::logic_error("GlobalData.CheckInternet: no internet check is set; set _checkInternet");
    Engine::Task<bool> checked = check->CheckInternet();
    co_return co_await checked;
}

bool GlobalData::HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const {
    SaveLoadData* state = _saveLoad->GetSaveLoadData();
    Metagame::SubscriptionsModel* subscriptions = state ? state->GetSubscriptionsModel() : nullptr;
    // The cast is needed because the lookup is not declared const, though it changes no field of
    // this object.
    const MetagameData* tables = const_cast<GlobalData*>(this)->metagameDataInternal();
    if (subscriptions == nullptr || tables == nullptr)
        return false;
    const std::int64_t today = Runtime::DateTime::Today().Ticks();
    for (const Metagame::SubscriptionModel& entry : subscriptions->SubscriptionModels) {
        // The match is exact, so LastUsedTime has to hold a date without a time of day. A
        // subscription last used yesterday gives no buff, even if purchased.
        if (!entry.Purchased || entry.LastUsedTime != today)
            continue;
        for (const auto& row : tables->SubscriptionData) {
            if (row.ID() != entry.ID)
                continue;
            // Held in a local so that begin and end belong to one list, even if GameBuffs() builds
            // a new one at each call. A row without the buff does not end the search, since
            // another subscription may grant it.
            const auto buffs = row.GameBuffs();
            if (std::find(buffs.begin(), buffs.end(), gameBuffType) != buffs.end())
                return true;
        }
    }
    return false;
}

// The session state lets a run count as one session. The first loss of focus moves NotInit to
// Inited and adds 1 to SessionCount; the next gain moves Inited to Checked, and a loss in Checked
// adds nothing. A gain while still in NotInit only restarts the play-time clock.
void GlobalData::OnApplicationFocus(bool focused) {
    if (focused) {
        StartSessionTime = Runtime::DateTime::Now();
        if (StartNewSession == SessionState::Inited)
            StartNewSession = SessionState::Checked;
        return;
    }
    if (StartNewSession == SessionState::NotInit)
        StartNewSession = SessionState::Inited;
    SaveLoadData* state = _saveLoad->GetSaveLoadData();
    TarvexAnalyticsHelper::SendPlayerHelpersAnalytics(metagameDataInternal(), _inventory.get(),
                                                      state ? state->GetStoreStatisticsModel() : nullptr);
    TarvexAnalyticsHelper::SendLotteryAnalytics(state ? state->GetLotteryModel() : nullptr, _inventory.get(),
                                                state ? state->GetStoreStatisticsModel() : nullptr);
    // Sent after the state change above, because the event reports whether this pause belongs to a
    // new session.
    SendSessionPaused();
    if (Metagame::GameProgressModel* progress = GetGameProgress();
        progress && StartNewSession == SessionState::Inited) {
        // Tested before the increment: a stored count of 1 sends the event and becomes 2, so later
        // runs don't send it again.
        if (progress->SessionCount == 1)
            HalvoAnalytics::facade().Report(std::string(TarvexAnalytics::StartSecondSessionEvent));
        progress->SessionCount += 1;
    }
    // Saving comes last so that the raised SessionCount is part of what is written.
    SaveGame();
}

void GlobalData::SendSessionPaused() {
    // One reading serves both the play time and the end time, so the two agree. Play time is in
    // minutes here, while SendLoadingAnalytics sends the same parameter in seconds. Ticks go as
    // text, which keeps all their digits.
    const Runtime::DateTime now = Runtime::DateTime::Now();
    HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::SessionPausedEvent))
        ->AddParam(TarvexAnalytics::PlayTimeParam, static_cast<float>((now - StartSessionTime).TotalMinutes()))
        .AddParam(TarvexAnalytics::StartNewSessionParam, StartNewSession == SessionState::Inited ? 1 : 0)
        .AddParam(TarvexAnalytics::StartSessionTimeParam, std::to_string(StartSessionTime.Ticks()))
        .AddParam(TarvexAnalytics::EndSessionTimeParam, std::to_string(now.Ticks()))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void GlobalData::OnDestroy() {
    SaveGame();
    // The tables asset outlives the root; its rows must not keep pointing at the research model the root owns.
    if (MetagameData* tables = metagameDataInternal())
        tables->SetResearchModifier(nullptr);
    // Only the cached root empties the cache, so destroying a second one leaves the first in use.
    // After that, instance() searches the scenes again.
    if (Cached().Get() == this)
        Cached() = nullptr;
}

void GlobalData::SendIntroAnalytics() {
    const IntroStatisticsModel* intro = _introStatisticsModel.Get();
    // InitBaseData is the one caller, so the intro model has to be set and filled before start-up
    // ends for its event to be sent.
    if (intro == nullptr || !intro->ShowView)
        return;
    HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::IntroStatisticsEvent))
        ->AddParam(TarvexAnalytics::PlayTimeParam, intro->Duration)
        .AddParam(TarvexAnalytics::Success, intro->FullView ? 1 : 0)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void GlobalData::SendLoadingAnalytics() {
    IntroStatisticsModel* intro = _introStatisticsModel.Get();
    if (intro == nullptr || intro->FirstLoad)
        return;
    // True means that the first load has already been reported, so later calls stop at the check
    // above.
    intro->FirstLoad = true;
    // A gain of focus restarts StartSessionTime, so loading time from before an interruption is
    // not counted.
    const Runtime::DateTime now = Runtime::DateTime::Now();
    HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::FirstLoadEvent))
        ->AddParam(TarvexAnalytics::PlayTimeParam, static_cast<float>((now - StartSessionTime).TotalSeconds()))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Data
