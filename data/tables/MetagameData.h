#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/InventoryItem.h"
#include "data/models/ItemType.h"
#include "data/models/ResearchModel.h"
#include "data/modifiers/AdaptiveDifficultyModifierData.h"
#include "data/modifiers/AdaptivePowerModifierData.h"
#include "data/tables/AdsSpeedUpLevelData.h"
#include "data/tables/CardPoolData.h"
#include "data/tables/ChestData.h"
#include "data/tables/ChestPoolData.h"
#include "data/tables/ChestPoolSetData.h"
#include "data/tables/DifficultyData.h"
#include "data/tables/EnemyData.h"
#include "data/tables/EnemyHelperData.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameBuffType.h"
#include "data/tables/GameEventDataInfos.h"
#include "data/tables/GameEventType.h"
#include "data/tables/GameEventsData.h"
#include "data/tables/GameItem.h"
#include "data/tables/GameItemsDictionary.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameTournamentBotData.h"
#include "data/tables/GameTournamentBotNameData.h"
#include "data/tables/GameTournamentBotRatingData.h"
#include "data/tables/GameTournamentIconData.h"
#include "data/tables/GameTournamentMissionData.h"
#include "data/tables/GameTournamentMissionGenerationData.h"
#include "data/tables/GameTournamentWeeklyRewardData.h"
#include "data/tables/GameTournamentWeeklyTotalRatingData.h"
#include "data/tables/HeroData.h"
#include "data/tables/IMetagameData.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/tables/InitUtils.h"
#include "data/tables/LaboratoryItem.h"
#include "data/tables/LevelData.h"
#include "data/tables/LotteryRewardData.h"
#include "data/tables/MiningBuildingItem.h"
#include "data/tables/NotificationData.h"
#include "data/tables/PeriodicalQuestData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/tables/PlayerLevelData.h"
#include "data/tables/PromoDailyRewardsConfig.h"
#include "data/tables/QuestsData.h"
#include "data/tables/RaidData.h"
#include "data/tables/RaidMissionData.h"
#include "data/tables/ResearchItem.h"
#include "data/tables/RewardData.h"
#include "data/tables/SettingData.h"
#include "data/tables/SpecialModifierData.h"
#include "data/tables/StorageBuildingItem.h"
#include "data/tables/StoreData.h"
#include "data/tables/StoryQuestData.h"
#include "data/tables/StorylineMissionData.h"
#include "data/tables/StorylineUnlockContentData.h"
#include "data/tables/SubscriptionData.h"
#include "data/tables/TrapData.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/JsonForms.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Record.h"
#include "services/bundles/AssetBundleProxy.h"
#include "services/bundles/AssetBundleUtils.h"
#include "services/download/IReloadAsset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// The configuration asset: every authored table plus the settings table of named tunables. Loaded once from the
// content package "default", completed by InitBaseData at start-up and by InitContent when the map opens, then
// only read. Lookups never fail: an index outside a table, an unknown id or a missing table gives none, -1, empty
// text or the caller's default.
class MetagameData : public Engine::DataAsset, public IMetagameData, public Halvo::Download::IReloadAsset {
public:
    // Setting ids the game reads through these constants.
    static constexpr std::string_view MaxBombCountInBattle = "MaxBombCountInBattle";
    static constexpr std::string_view MaxHealCountInBattle = "MaxHealCountInBattle";
    static constexpr std::string_view MapSoundModelName = "MapSoundModelName";
    static constexpr std::string_view LoadSoundModelName = "LoadSoundModelName";
    static constexpr std::string_view ChestSpeedupPerMinutePrice = "ChestSpeedupPerMinutePrice";
    static constexpr std::string_view RaidSpeedupPerMinutePrice = "RaidSpeedupPerMinutePrice";
    static constexpr std::string_view CooldownRaid = "CooldownRaid";
    static constexpr std::string_view DelayRaid = "DelayRaid";
    static constexpr std::string_view EventsRequirements = "EventsRequirements";
    static constexpr std::string_view AdditinalCurrencyEventsReward = "AdditinalCurrencyEventsReward";
    static constexpr std::string_view MultiplierGoldAdsReward = "MultiplierGoldAdsReward";
    static constexpr std::string_view MaxPlayerLevel = "MaxPlayerLevel";
    static constexpr std::string_view LotteryOneSpinPrice = "LotteryOneSpinPrice";
    static constexpr std::string_view LotteryTenSpinPrice = "LotteryTenSpinPrice";

    MetagameData() = default;

    // IMetagameData.
    std::vector<InventoryItems::GameItem*> GetGameItems() const override;
    InventoryItems::GameItem* GetGameItem(std::string_view id) const override;
    std::vector<std::string> GetInventoryItemIDs() const override;
    const std::vector<InventoryItems::InventoryItem>& GetInventoryItems() const override { return InvItems; }
    float GetSettingFloatParametr(std::string_view paramID, float value) const override;
    std::int32_t GetSettingIntParametr(std::string_view paramID, std::int32_t value) const override;
    // The raw value; empty text when no row has the id, nothing when the asset has no settings table.
    std::optional<std::string> GetSettingStringParametr(std::string_view paramID) const override;

    // Takes over the authored tables of another loaded copy; the run-time fields and the event, buff,
    // subscription, modifier, helper, lottery, tournament and promo tables stay, and nothing is rebuilt. The rows
    // replaced stay alive, as the catalogue still links them.
    void Reload(Engine::Object* value) override;

    // The first row with exactly this id (later rows of the same id are never read), or null.
    const SettingData* FindSetting(std::string_view paramID) const;
    std::vector<std::int32_t> GetSettingIntArrayParametr(std::string_view paramID,
                                                         std::vector<std::int32_t> value) const;

    // Derived settings.
    bool IsAdvertisingEnabled() const;
    // The bag perk's limit while it is active, else the setting.
    std::int32_t GetMaxBombCount() const;
    std::int32_t GetMaxPotionCount() const;
    // The subscriptions helper's answer; throws std::logic_error when InitBaseData was given none.
    bool HasGameBuff(GameBuffType gameBuffType) const;

    // Catalogue and table lookups.
    // The id of the first catalogue table row of that type; empty text when none.
    std::string ItemIdByType(ItemType itemType) const;
    // The card pool band a card count falls in, counting band sizes up; -1 when it falls in none or the currency
    // is not a card type.
    std::int32_t GetCardPoolID(Metagame::CurrencyType curType, std::int32_t count) const;
    // The ability row of a helper's ability id; null when the helper or its ability has no row.
    const PlayerHelpers::PlayerHelperAbilityData* GetPlayerHelperAbilityData(std::string_view phID) const;
    // The row of a 1-based player level, capped by "MaxPlayerLevel" and clamped to the table; null for an empty
    // table.
    const PlayerLevelData* GetPlayerLevelData(std::int32_t level) const;
    // The row at a 0-based index; null outside the table.
    const LevelData* GetLevelData(std::int32_t index) const;
    const RewardData* GetRewardData(std::int32_t index) const;
    // The event kind's chapters, reward track and missions; null for a kind outside the seven.
    const std::vector<Events::BigRacingEventData>* GetEventData(Events::GameEventType gameEventType) const;
    const std::vector<Events::BigRacingRewardData>* GetEventRewardData(Events::GameEventType gameEventType) const;
    const std::vector<Events::GameEventMissionData>* GetEventMissionData(Events::GameEventType gameEventType) const;
    // Whether the level is the one of the first story mission (logged); false without one.
    bool IsFirstStorylineMissions(std::string_view levelID) const;

    // Start-up and content.
    // Builds the catalogue, links the level rows, loads their default-package icons and builds the card pools.
    // `owner` (may be null) must implement Data::ISubscriptionsHelper; it is held weakly as the helper.
    void InitBaseData(Engine::Component* owner);
    // Hands the player's research model (null: none) to every row that research scales.
    void SetResearchModifier(const Laboratory::ResearchModel* researchModel);
    bool NeedLoadContent() const { return !_initedContent || _notFullInitContent; }
    bool IsNotFullInitContent() const { return _notFullInitContent; }
    // Loads icons and skins that live in other content packages; a package not present is recorded, not an error,
    // and the next call tries again. `owner` is not used.
    void InitContent(Engine::Component* owner);
    // Forgets those icons and skins, so that NeedLoadContent() holds again.
    void UnloadContent();

    // A frame-driven load of one asset of the default package (obtained and kept on first use); the action gets
    // the asset, or null when the package or the asset is missing. Run it on a component: StartCoroutine.
    template <Engine::LoadableAsset T>
    Engine::Routine LoadAssetAsyncFromAssetBandle(std::string assetName, std::function<void(T*)> finishLoadAction);
    template <Engine::LoadableAsset T>
    static Engine::Routine LoadAssetAsyncFromAssetBandle(Engine::AssetBundle* aBundle, std::string assetName,
                                                         std::function<void(T*)> finishLoadAction);

    // Links each row into its catalogue entry, in table order.
    template <typename Row> static void AddGameItems(GameItemsDictionary& gameItems, std::vector<Row>& items) {
        for (Row& row : items) {
            InitUtils::LinkRow(gameItems, row);
        }
    }

    // Tables, in declaration order. Rows are linked by address once InitBaseData ran: don't resize them after.
    std::vector<InventoryItems::GameItem> GameItemsTable;
    // Run time: the catalogue by id.
    GameItemsDictionary GameItems;
    std::vector<InventoryItems::MiningBuildingItem> MiningBuildingItems;
    std::vector<InventoryItems::StorageBuildingItem> StorageBuildingItems;
    std::vector<InventoryItems::LaboratoryItem> LaboratoryItems;
    std::vector<InventoryItems::ResearchItem> ResearchItems;
    std::vector<InventoryItems::InventoryItem> InvItems;
    std::vector<LevelData> Levels;
    std::vector<StorylineMissionData> StorylineMissions;
    std::vector<RaidData> Raids;
    std::vector<RaidMissionData> RaidMissions;
    // Absent (as opposed to empty) when the asset holds no settings table.
    std::optional<std::vector<SettingData>> Settings;
    std::vector<RewardData> Rewards;
    std::vector<PlayerLevelData> PlayerLevels;
    std::vector<DifficultyData> Difficulties;
    std::vector<StorylineUnlockContentData> StorylineUnlocks;
    std::vector<Chests::CardPoolData> CardPools;
    // Run time: rebuilt by InitBaseData (_cardPools, private, comes with it).
    std::vector<Metagame::CurrencyType> CardTypes;
    std::vector<Chests::ChestPoolData> ChestPools;
    std::vector<Chests::ChestPoolSetData> ChestPoolSets;
    std::vector<Chests::ChestData> Chests;
    std::vector<Chests::AdsSpeedUpLevelData> AdsSpeedUpLevels;
    std::vector<EnemyData> Enemies;
    std::vector<HeroData> Heroes;
    std::vector<TrapData> Traps;
    // One per hero in HeroType order.
    std::vector<InventoryItems::HeroEquip> EquipingItems;
    std::vector<EnemyHelperData> EnemyHelpers;
    std::vector<MetagameTablesData::StoreData> StoreData;
    std::vector<Quests::QuestsData> QuestsData;
    std::vector<Quests::DailyQuestData> DailyQuestData;
    std::vector<Quests::WeeklyQuestData> WeeklyQuestData;
    std::vector<Quests::CalendarQuestData> CalendarQuestData;
    std::vector<Quests::StoryQuestData> StoryQuestData;
    std::vector<NotificationData> NotificationsData;
    std::vector<Events::GameEventsData> GameEventsData;
    // Index = GameEventType; every walk over the event kinds takes exactly these seven.
    GameEventDataInfos GameEventDataInfo;
    std::vector<GameBuffData> GameBuffsData;
    std::vector<MetagameTablesData::SubscriptionData> SubscriptionData;
    std::vector<Modifiers::AdaptiveDifficultyModifierData> AdaptiveDifficultyModifiersData;
    std::vector<Modifiers::AdaptivePowerModifierData> AdaptivePowerModifiersData;
    std::vector<PlayerHelpers::PlayerHelperData> PlayerHelpers;
    std::vector<PlayerHelpers::PlayerHelperAbilityData> PlayerHelperAbilities;
    std::vector<LotteryRewardData> LotteryRewards;
    std::vector<GameTournament::GameTournamentMissionData> GameTournamentMissions;
    std::vector<GameTournament::GameMode> GameModes;
    std::vector<GameTournament::SpecialModifierData> SpecialModifiers;
    std::vector<GameTournament::GameTournamentMissionGenerationData> GameTournamentMissionGeneration;
    std::vector<GameTournament::GameTournamentBotData> GameTournamentBots;
    std::vector<GameTournament::GameTournamentWeeklyTotalRatingData> GameTournamentWeeklyTotalRatings;
    std::vector<GameTournament::GameTournamentBotRatingData> GameTournamentBotRatings;
    std::vector<GameTournament::GameTournamentBotNameData> GameTournamentBotNames;
    std::vector<GameTournament::GameTournamentWeeklyRewardData> GameTournamentWeeklyRewards;
    std::vector<GameTournament::GameTournamentIconData> GameTournamentIcons;
    std::vector<GameTournament::GameTournamentFrameData> GameTournamentFrames;
    std::vector<PromoDailyRewardsConfig> PromoDailyRewardsConfigs;

    HALVO_FIELDS(
        MetagameData, HALVO_FIELD(GameItemsTable, "GameItemsTable"),
        HALVO_FIELD(MiningBuildingItems, "MiningBuildingItems"),
        HALVO_FIELD(StorageBuildingItems, "StorageBuildingItems"), HALVO_FIELD(LaboratoryItems, "LaboratoryItems"),
        HALVO_FIELD(ResearchItems, "ResearchItems"), HALVO_FIELD(InvItems, "InvItems"), HALVO_FIELD(Levels, "Levels"),
        HALVO_FIELD(StorylineMissions, "StorylineMissions"), HALVO_FIELD(Raids, "Raids"),
        HALVO_FIELD(RaidMissions, "RaidMissions"), HALVO_FIELD(Settings, "Settings"), HALVO_FIELD(Rewards, "Rewards"),
        HALVO_FIELD(PlayerLevels, "PlayerLevels"), HALVO_FIELD(Difficulties, "Difficulties"),
        HALVO_FIELD(StorylineUnlocks, "StorylineUnlocks"), HALVO_FIELD(CardPools, "CardPools"),
        HALVO_FIELD(ChestPools, "ChestPools"), HALVO_FIELD(ChestPoolSets, "ChestPoolSets"),
        HALVO_FIELD(Chests, "Chests"), HALVO_FIELD(AdsSpeedUpLevels, "AdsSpeedUpLevels"),
        HALVO_FIELD(Enemies, "Enemies"), HALVO_FIELD(Heroes, "Heroes"), HALVO_FIELD(Traps, "Traps"),
        HALVO_FIELD(EquipingItems, "EquipingItems"), HALVO_FIELD(EnemyHelpers, "EnemyHelpers"),
        HALVO_FIELD(StoreData, "StoreData"), HALVO_FIELD(QuestsData, "QuestsData"),
        HALVO_FIELD(DailyQuestData, "DailyQuestData"), HALVO_FIELD(WeeklyQuestData, "WeeklyQuestData"),
        HALVO_FIELD(CalendarQuestData, "CalendarQuestData"), HALVO_FIELD(StoryQuestData, "StoryQuestData"),
        HALVO_FIELD(NotificationsData, "NotificationsData"), HALVO_FIELD(GameEventsData, "GameEventsData"),
        HALVO_FIELD(GameEventDataInfo, "GameEventDataInfo"), HALVO_FIELD(GameBuffsData, "GameBuffsData"),
        HALVO_FIELD(SubscriptionData, "SubscriptionData"),
        HALVO_FIELD(AdaptiveDifficultyModifiersData, "AdaptiveDifficultyModifiersData"),
        HALVO_FIELD(AdaptivePowerModifiersData, "AdaptivePowerModifiersData"),
        HALVO_FIELD(PlayerHelpers, "PlayerHelpers"), HALVO_FIELD(PlayerHelperAbilities, "PlayerHelperAbilities"),
        HALVO_FIELD(LotteryRewards, "LotteryRewards"), HALVO_FIELD(GameTournamentMissions, "GameTournamentMissions"),
        HALVO_FIELD(GameModes, "GameModes"), HALVO_FIELD(SpecialModifiers, "SpecialModifiers"),
        HALVO_FIELD(GameTournamentMissionGeneration, "GameTournamentMissionGeneration"),
        HALVO_FIELD(GameTournamentBots, "GameTournamentBots"),
        HALVO_FIELD(GameTournamentWeeklyTotalRatings, "GameTournamentWeeklyTotalRatings"),
        HALVO_FIELD(GameTournamentBotRatings, "GameTournamentBotRatings"),
        HALVO_FIELD(GameTournamentBotNames, "GameTournamentBotNames"),
        HALVO_FIELD(GameTournamentWeeklyRewards, "GameTournamentWeeklyRewards"),
        HALVO_FIELD(GameTournamentIcons, "GameTournamentIcons"),
        HALVO_FIELD(GameTournamentFrames, "GameTournamentFrames"),
        HALVO_FIELD(PromoDailyRewardsConfigs, "PromoDailyRewardsConfigs"))

private:
    // Keeps the replaced table alive (the catalogue points into it) and copies the other asset's.
    template <typename Table> void TakeOver(Table& mine, const Table& theirs) {
        _replacedTables.push_back(std::make_shared<Table>(std::move(mine)));
        mine = theirs;
    }
    void BuildCardPools();

    // Run time.
    std::map<Metagame::CurrencyType, std::vector<std::int32_t>> _cardPools;
    Engine::ObjectRef<Engine::AssetBundle> _defaultAssetBundle;
    Engine::ObjectRef<Data::ISubscriptionsHelper> _subscriptionsHelper;
    bool _initedContent = false;
    bool _notFullInitContent = false;
    std::vector<std::shared_ptr<void>> _replacedTables;
};

template <Engine::LoadableAsset T>
Engine::Routine MetagameData::LoadAssetAsyncFromAssetBandle(std::string assetName,
                                                            std::function<void(T*)> finishLoadAction) {
    if (!_defaultAssetBundle) {
        _defaultAssetBundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    }
    Engine::AssetBundle* bundle = _defaultAssetBundle.Get();
    if (bundle == nullptr) {
        Runtime::Log::Error("MetagameData.LoadAssetAsyncFromAssetBandle: content package \"default\" is not "
                            "available; '" +
                            assetName + "' is not loaded");
    }
    co_await LoadAssetAsyncFromAssetBandle<T>(bundle, std::move(assetName), std::move(finishLoadAction));
}

template <Engine::LoadableAsset T>
Engine::Routine MetagameData::LoadAssetAsyncFromAssetBandle(Engine::AssetBundle* aBundle, std::string assetName,
                                                            std::function<void(T*)> finishLoadAction) {
    T* asset = nullptr;
    if (aBundle != nullptr) {
        const std::shared_ptr<Engine::AssetBundleRequest> request = aBundle->LoadAssetAsync<T>(assetName);
        // The frame keeps the request; the predicate only looks at it (an owning capture inside the awaited
        // temporary is freed twice by some compilers).
        const Engine::AssetBundleRequest* pending = request.get();
        co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
        asset = static_cast<T*>(request->asset());
    }
    if (finishLoadAction) {
        finishLoadAction(asset);
    }
}

// The proxy asset the global data root holds: loads the tables from their content package on first use.
class MetagameAssetBundleProxy : public AssetBundles::AssetBundleProxy<MetagameData> {};

// A table that may be absent from the asset is written and read as null. Templates, so that only an optional table
// takes this form and a plain table never converts to one.
template <typename Row> void WriteJsonValue(Runtime::Json& out, const std::optional<std::vector<Row>>& table) {
    if (table) {
        Runtime::WriteValue(out, *table);
    } else {
        Runtime::SetNull(out);
    }
}

template <typename Row>
bool ReadJsonValue(const Runtime::Json& in, std::optional<std::vector<Row>>& table, std::string& error) {
    if (Runtime::IsNull(in)) {
        table.reset();
        return true;
    }
    std::vector<Row> rows;
    if (!Runtime::ReadValue(in, rows, error)) {
        return false;
    }
    table = std::move(rows);
    return true;
}

} // namespace Metagame::MetagameTablesData

// The asset's tables by field, in groups of about equal compile cost. Each group's JSON forms are compiled once, in
// data/tables/MetagameData<Group>Json.cpp, and its import in data/import/MetagameData<Group>Import.cpp; every other
// unit that reads, writes or imports the asset only calls them.
#define HALVO_METAGAME_ITEM_TABLES(X)                                                                                  \
    X(GameItemsTable) X(MiningBuildingItems) X(StorageBuildingItems) X(LaboratoryItems) X(ResearchItems) X(InvItems)
#define HALVO_METAGAME_HERO_TABLES(X) X(EquipingItems) X(Heroes) X(Enemies) X(Traps) X(EnemyHelpers)
#define HALVO_METAGAME_MISSION_TABLES(X) X(Levels) X(StorylineMissions) X(Raids) X(RaidMissions) X(Rewards)
#define HALVO_METAGAME_PROGRESS_TABLES(X)                                                                              \
    X(PlayerLevels) X(Difficulties) X(StorylineUnlocks) X(Settings) X(LotteryRewards) X(PromoDailyRewardsConfigs)
#define HALVO_METAGAME_CHEST_TABLES(X)                                                                                 \
    X(CardPools) X(ChestPools) X(ChestPoolSets) X(Chests) X(AdsSpeedUpLevels) X(StoreData)
#define HALVO_METAGAME_QUEST_TABLES(X)                                                                                 \
    X(QuestsData) X(DailyQuestData) X(WeeklyQuestData) X(CalendarQuestData) X(StoryQuestData) X(NotificationsData)
#define HALVO_METAGAME_EVENT_TABLES(X) X(GameEventsData) X(GameEventDataInfo) X(GameBuffsData) X(SubscriptionData)
#define HALVO_METAGAME_HELPER_TABLES(X)                                                                                \
    X(AdaptiveDifficultyModifiersData) X(AdaptivePowerModifiersData) X(PlayerHelpers) X(PlayerHelperAbilities)
#define HALVO_METAGAME_TOURNAMENT_TABLES(X)                                                                            \
    X(GameTournamentMissions) X(GameModes) X(SpecialModifiers) X(GameTournamentMissionGeneration) X(GameTournamentBots)
#define HALVO_METAGAME_RATING_TABLES(X)                                                                                \
    X(GameTournamentWeeklyTotalRatings)                                                                                \
    X(GameTournamentBotRatings) X(GameTournamentBotNames) X(GameTournamentWeeklyRewards) X(GameTournamentIcons)        \
        X(GameTournamentFrames)
#define HALVO_METAGAME_TABLES(X)                                                                                       \
    HALVO_METAGAME_ITEM_TABLES(X)                                                                                      \
    HALVO_METAGAME_HERO_TABLES(X) HALVO_METAGAME_MISSION_TABLES(X) HALVO_METAGAME_PROGRESS_TABLES(X)                   \
        HALVO_METAGAME_CHEST_TABLES(X) HALVO_METAGAME_QUEST_TABLES(X) HALVO_METAGAME_EVENT_TABLES(X)                   \
            HALVO_METAGAME_HELPER_TABLES(X) HALVO_METAGAME_TOURNAMENT_TABLES(X) HALVO_METAGAME_RATING_TABLES(X)

// The type of one table field.
#define HALVO_METAGAME_TABLE(field) decltype(::Metagame::MetagameTablesData::MetagameData::field)

#define HALVO_METAGAME_COUNT_TABLE(field) +1
static_assert(0 HALVO_METAGAME_TABLES(HALVO_METAGAME_COUNT_TABLE) ==
                  Runtime::FieldCount<Metagame::MetagameTablesData::MetagameData>,
              "a field of MetagameData is missing from HALVO_METAGAME_TABLES");
#undef HALVO_METAGAME_COUNT_TABLE

#define HALVO_METAGAME_TABLE_JSON_EXTERN(field) HALVO_JSON_EXTERN(HALVO_METAGAME_TABLE(field))
#define HALVO_METAGAME_TABLE_JSON_INSTANTIATE(field) HALVO_JSON_INSTANTIATE(HALVO_METAGAME_TABLE(field))
HALVO_METAGAME_TABLES(HALVO_METAGAME_TABLE_JSON_EXTERN)
