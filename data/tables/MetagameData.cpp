/*
 * Answers lookups over the configuration tables and turns the loaded rows into linked run-time
 * data. InitBaseData has to come first: it fills the catalogue and the card bands that the lookups
 * read, and stores the default package from which InitContent later takes its icons. InitContent
 * attaches icons and skins to the rows and UnloadContent drops them; the two flags they share
 * decide NeedLoadContent(). The lookups hand out pointers into the table vectors, so a resize of a
 * table would leave them dangling. Reload replaces many of the tables but leaves the catalogue and
 * the card bands as InitBaseData built them.
 */
#include "data/tables/MetagameData.h"

#include "data/tables/BundleSprites.h"
#include "data/tables/GameBuffLookup.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Metagame::MetagameTablesData {

using InventoryItems::GameItem;

namespace {

// The items the inventory always keeps an entry for.
bool IsInventoryItemType(ItemType type) {
    switch (type) {
    case ItemType::HerbageBuilding:
    case ItemType::MetalBuilding:
    case ItemType::StorageBuilding:
    case ItemType::PotionItem:
    case ItemType::BombItem:
    case ItemType::AleshaWeaponItem:
    case ItemType::AleshaArmorItem:
    case ItemType::AleshaShouldersItem:
    case ItemType::IlyaWeaponItem:
    case ItemType::IlyaArmorItem:
    case ItemType::IlyaShouldersItem:
    case ItemType::DobrynyaWeaponItem:
    case ItemType::DobrynyaArmorItem:
    case ItemType::DobrynyaShouldersItem:
    case ItemType::ResearchItem:
    case ItemType::GemsBuilding:
    case ItemType::PlayerHelperItem:
    case ItemType::PlayerHelperAbilityItem:
    case ItemType::LibraryBuilding:
        return true;
    // A type added to ItemType stays out of GetInventoryItemIDs until it gets a case above.
    default:
        return false;
    }
}

// InitBaseData copies this list into CardTypes, and BuildCardPools makes bands for these
// currencies only. For a currency not listed here GetCardPoolID answers -1.
constexpr std::array CardTypeOrder = {
    Metagame::CurrencyType::AleshaArmorCards,
    Metagame::CurrencyType::AleshaBraceletsCards,
    Metagame::CurrencyType::AleshaShouldersCards,
    Metagame::CurrencyType::AleshaSwordCards,
    Metagame::CurrencyType::IlyaArmorCards,
    Metagame::CurrencyType::IlyaBraceletsCards,
    Metagame::CurrencyType::IlyaShouldersCards,
    Metagame::CurrencyType::IlyaSwordCards,
    Metagame::CurrencyType::DobrynyaArmorCards,
    Metagame::CurrencyType::DobrynyaBraceletsCards,
    Metagame::CurrencyType::DobrynyaShouldersCards,
    Metagame::CurrencyType::DobrynyaSwordCards,
    Metagame::CurrencyType::PotionCards,
    Metagame::CurrencyType::BombCards,
};

} // namespace

// Reads the catalogue rather than GameItemsTable, so it depends on InitBaseData having run.
std::vector<GameItem*> MetagameData::GetGameItems() const {
    return GameItems.Values();
}

GameItem* MetagameData::GetGameItem(std::string_view id) const {
    return GameItems.Find(id);
}

// The ids come in the order of GameItems.Values(), filtered by item type.
std::vector<std::string> MetagameData::GetInventoryItemIDs() const {
    std::vector<std::string> ids;
    for (const GameItem* item : GameItems.Values()) {
        if (IsInventoryItemType(item->GetItemType())) {
            ids.push_back(item->ID());
        }
    }
    return ids;
}

// A linear search with an exact, case-sensitive match. Null stands both for a missing table and
// for a missing id; a caller that must tell the two apart has to check Settings itself.
const SettingData* MetagameData::FindSetting(std::string_view paramID) const {
    if (!Settings) {
        return nullptr;
    }
    const auto found = std::find_if(Settings->begin(), Settings->end(),
                                    [paramID](const SettingData& row) { return row.ParametrID() == paramID; });
    return found == Settings->end() ? nullptr : &*found;
}

// The default is returned when no row has the id. When there is a row, the default goes on to
// GetValueInt, so the row's own conversion has it at hand too.
std::int32_t MetagameData::GetSettingIntParametr(std::string_view paramID, std::int32_t value) const {
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? value : row->GetValueInt(value);
}

float MetagameData::GetSettingFloatParametr(std::string_view paramID, float value) const {
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? value : row->GetValueFloat(value);
}

std::vector<std::int32_t> MetagameData::GetSettingIntArrayParametr(std::string_view paramID,
                                                                   std::vector<std::int32_t> value) const {
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? value : row->GetValueIntArray(std::move(value));
}

std::optional<std::string> MetagameData::GetSettingStringParametr(std::string_view paramID) const {
    // FindSetting gives null for a missing table as well as for a missing id, so the table is
    // checked first to keep the two answers apart.
    if (!Settings) {
        return std::nullopt;
    }
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? std::string() : row->GetValueString();
}

// Any value other than zero turns advertising on. Without a row or a settings table the default 0
// leaves it off.
bool MetagameData::IsAdvertisingEnabled() const {
    return GetSettingFloatParametr("EnableAdvertising", 0.0f) != 0.0f;
}

namespace {

// The bag perk's limit when a helper says it is active and a row of it exists.
std::optional<std::int32_t> BigBagLimit(const Data::ISubscriptionsHelper* helper,
                                        const std::vector<GameBuffData>& buffs) {
    // No helper counts as no perk here, so the bomb and potion limits work without one, whereas
    // HasGameBuff throws.
    if (helper == nullptr || !helper->HasGameBuff(GameBuffType::BigBag)) {
        return std::nullopt;
    }
    const GameBuffData* row = FindGameBuff(buffs, GameBuffType::BigBag);
    if (row == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(row->GetParam(GameBuffParamType::Limit));
}

} // namespace

std::int32_t MetagameData::GetMaxBombCount() const {
    // An empty result falls back to the setting, and to 0 when that is missing too. A limit of 0
    // in the perk's row is still a result and wins over the setting. The argument of value_or is
    // evaluated in either case, so the setting is looked up even while the perk is active.
    return BigBagLimit(_subscriptionsHelper.Get(), GameBuffsData)
        .value_or(GetSettingIntParametr(MaxBombCountInBattle, 0));
}

std::int32_t MetagameData::GetMaxPotionCount() const {
    // Takes the same perk limit as GetMaxBombCount; the two differ only in the setting they fall
    // back to.
    return BigBagLimit(_subscriptionsHelper.Get(), GameBuffsData)
        .value_or(GetSettingIntParametr(MaxHealCountInBattle, 0));
}

bool MetagameData::HasGameBuff(GameBuffType gameBuffType) const {
    const Data::ISubscriptionsHelper* helper = _subscriptionsHelper.Get();
    if (helper == nullptr) {
        // Throwing keeps a missing helper distinct from an inactive buff: a false result is always
        // the helper's own answer.
        throw std::logic_error("MetagameData.HasGameBuff: no subscriptions helper; give InitBaseData the start-up "
                               "component that implements Data::ISubscriptionsHelper");
    }
    return helper->HasGameBuff(gameBuffType);
}

// Searches the authored table, not the catalogue, so it doesn't need InitBaseData. When several
// rows share the type, table order decides.
std::string MetagameData::ItemIdByType(ItemType itemType) const {
    const auto found = std::find_if(GameItemsTable.begin(), GameItemsTable.end(),
                                    [itemType](const GameItem& item) { return item.GetItemType() == itemType; });
    return found == GameItemsTable.end() ? std::string() : found->ID();
}

std::int32_t MetagameData::GetCardPoolID(Metagame::CurrencyType curType, std::int32_t count) const {
    const auto bands = _cardPools.find(curType);
    if (bands == _cardPools.end()) {
        return -1;
    }
    // Summed in 64 bits so that large band sizes can't overflow the running total.
    std::int64_t total = 0;
    for (std::size_t index = 0; index < bands->second.size(); ++index) {
        total += bands->second[index];
        // Each upper bound is exclusive. With band sizes 10, 20 and 30 the totals are 10, 30 and
        // 60: a count of 9 gives band 0, 10 gives band 1, 59 gives band 2 and 60 gives -1. A band
        // of size 0 doesn't move the total, so a count that got past the band before it passes
        // this one too.
        if (count < total) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

// Joins two tables: the helper row supplies an ability id, which is then searched among the
// ability rows. Null doesn't tell which of the two steps found nothing.
const PlayerHelpers::PlayerHelperAbilityData* MetagameData::GetPlayerHelperAbilityData(std::string_view phID) const {
    const auto helper = std::find_if(PlayerHelpers.begin(), PlayerHelpers.end(),
                                     [phID](const PlayerHelpers::PlayerHelperData& row) { return row.ID() == phID; });
    if (helper == PlayerHelpers.end()) {
        return nullptr;
    }
    const std::string& abilityID = helper->PlayerHelperAbilityID();
    const auto ability =
        std::find_if(PlayerHelperAbilities.begin(), PlayerHelperAbilities.end(),
                     [&abilityID](const PlayerHelpers::PlayerHelperAbilityData& row) { return row.ID() == abilityID; });
    return ability == PlayerHelperAbilities.end() ? nullptr : &*ability;
}

const PlayerLevelData* MetagameData::GetPlayerLevelData(std::int32_t level) const {
    if (PlayerLevels.empty()) {
        return nullptr;
    }
    const std::int32_t cap = GetSettingIntParametr(MaxPlayerLevel, -1);
    // A missing setting reads as -1, and a negative cap means no cap.
    if (cap >= 0) {
        level = std::min(cap, level);
    }
    // Widened before the subtraction so that the lowest int32 level can't overflow. With 50 rows
    // and a cap of 40, level 60 becomes 40 and gives index 39; level 0 or below gives index 0, the
    // first row.
    const std::int64_t index = std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0,
                                                        static_cast<std::int64_t>(PlayerLevels.size()) - 1);
    return &PlayerLevels[static_cast<std::size_t>(index)];
}

namespace {

// The index is signed and 64 bits wide, so a negative one is caught instead of wrapping to a huge
// unsigned value. With 3 rows, indexes 0 to 2 give a row, while -1 and 3 give null.
template <typename Row> const Row* RowAt(const std::vector<Row>& rows, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(rows.size())) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(index)];
}

// The enum's numeric value is the index into the infos, so the order of the enumerators and the
// order of the authored entries must stay the same.
const GameEventDataInfo* EventKind(const GameEventDataInfos& infos, Events::GameEventType gameEventType) {
    const auto kind = static_cast<std::int64_t>(gameEventType);
    if (kind < 0 || kind >= static_cast<std::int64_t>(infos.size())) {
        return nullptr;
    }
    return &infos[static_cast<std::size_t>(kind)];
}

} // namespace

const LevelData* MetagameData::GetLevelData(std::int32_t index) const {
    return RowAt(Levels, index);
}

const RewardData* MetagameData::GetRewardData(std::int32_t index) const {
    return RowAt(Rewards, index);
}

// A known kind without chapters gives a pointer to an empty vector, so callers have to allow for
// that as well as for null.
const std::vector<Events::BigRacingEventData>* MetagameData::GetEventData(Events::GameEventType gameEventType) const {
    // The type needs its namespace here because inside the class the plain name means the table
    // member GameEventDataInfo.
    const MetagameTablesData::GameEventDataInfo* info = EventKind(GameEventDataInfo, gameEventType);
    return info == nullptr ? nullptr : &info->BigRacingEventData;
}

const std::vector<Events::BigRacingRewardData>*
MetagameData::GetEventRewardData(Events::GameEventType gameEventType) const {
    const MetagameTablesData::GameEventDataInfo* info = EventKind(GameEventDataInfo, gameEventType);
    return info == nullptr ? nullptr : &info->BigRacingRewardData;
}

const std::vector<Events::GameEventMissionData>*
MetagameData::GetEventMissionData(Events::GameEventType gameEventType) const {
    const MetagameTablesData::GameEventDataInfo* info = EventKind(GameEventDataInfo, gameEventType);
    return info == nullptr ? nullptr : &info->GameEventMissionsData;
}

bool MetagameData::IsFirstStorylineMissions(std::string_view levelID) const {
    if (StorylineMissions.empty()) {
        return false;
    }
    // The mission row holds an index into Levels, not a level id, so reordering Levels changes
    // which level this finds.
    const LevelData* level = GetLevelData(StorylineMissions.front().LevelIndex());
    if (level == nullptr) {
        return false;
    }
    Runtime::Log::Info("first mission:" + level->ID());
    return level->ID() == levelID;
}

void MetagameData::InitBaseData(Engine::Component* owner) {
    // Cleared before the checks, so neither a null owner nor the exception below leaves an earlier
    // helper in place. The exception comes before the catalogue is touched.
    _subscriptionsHelper.Reset();
    if (owner != nullptr) {
        auto* helper = dynamic_cast<Data::ISubscriptionsHelper*>(owner);
        if (helper == nullptr) {
            throw std::invalid_argument("MetagameData.InitBaseData: the owner doesn't implement "
                                        "Data::ISubscriptionsHelper; pass the start-up component that does, or null");
        }
        _subscriptionsHelper = helper;
    }

    _defaultAssetBundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    Engine::AssetBundle* defaultAssetBundle = _defaultAssetBundle.Get();
    // A missing package is logged but doesn't stop the start-up: the catalogue and links are still
    // built, with a null package passed to the steps that load icons.
    if (defaultAssetBundle == nullptr) {
        Runtime::Log::Error("MetagameData.InitBaseData: content package \"default\" is not available; the table "
                            "icons stay empty");
    }

    // Emptied first so that a repeated call starts from a fresh catalogue. The base rows go in
    // before the typed tables because those are linked into the entries made here.
    GameItems.Clear();
    for (GameItem& item : GameItemsTable) {
        GameItems.Set(item);
    }

    AddGameItems(GameItems, MiningBuildingItems);
    AddGameItems(GameItems, StorageBuildingItems);
    InitUtils::InitLaboratoryItems(defaultAssetBundle, GameItems, LaboratoryItems);
    InitUtils::InitResearchItems(defaultAssetBundle, GameItems, ResearchItems);
    InitUtils::InitEquipmentItems(GameItems, EquipingItems);
    InitUtils::InitChests(defaultAssetBundle, GameItems, Chests);
    InitUtils::InitPlayerHelpers(GameItems, PlayerHelpers);
    InitUtils::InitPlayerHelperAbilities(GameItems, PlayerHelperAbilities);
    InitUtils::InitLotteryRewards(defaultAssetBundle, GameItems, LotteryRewards, PlayerHelpers);

    // Must precede BuildCardPools, which walks CardTypes.
    CardTypes.assign(CardTypeOrder.begin(), CardTypeOrder.end());
    BuildCardPools();

    // Runs after InitChests because it reads the chest data through the catalogue entries. An
    // unknown chest id leaves the reward as it was; an item whose data isn't a chest sets null, as
    // the cast fails.
    for (RewardData& reward : Rewards) {
        const GameItem* chestItem = GameItems.Find(reward.ChestItemID());
        if (chestItem != nullptr) {
            reward.SetChestData(dynamic_cast<Chests::ChestData*>(chestItem->GetItemData()));
        }
    }

    for (MetagameTablesData::GameEventDataInfo& info : GameEventDataInfo) {
        for (Events::BigRacingRewardData& reward : info.BigRacingRewardData) {
            reward.InitReward(Chests);
        }
    }

    // Makes NeedLoadContent() true, so InitContent is due again after every InitBaseData.
    _initedContent = false;
}

// Turns the table around: each CardPools row adds one number to every card type's list. Position i
// in a list therefore belongs to row i of CardPools, which is what lets GetCardPoolID return a row
// index. Clearing first keeps a second call from appending the bands twice.
void MetagameData::BuildCardPools() {
    _cardPools.clear();
    for (const Chests::CardPoolData& band : CardPools) {
        for (const Metagame::CurrencyType cardType : CardTypes) {
            _cardPools[cardType].push_back(band.GetCount(cardType));
        }
    }
}

// Each table with rows that research scales needs its own loop here. Reload doesn't call this for
// the rows it copies in.
void MetagameData::SetResearchModifier(const Laboratory::ResearchModel* researchModel) {
    for (StorylineMissionData& row : StorylineMissions) {
        row.SetResearchModifiers(researchModel);
    }
    for (RaidMissionData& row : RaidMissions) {
        row.SetResearchModifiers(researchModel);
    }
    for (MetagameTablesData::GameEventDataInfo& info : GameEventDataInfo) {
        for (Events::GameEventMissionData& row : info.GameEventMissionsData) {
            row.SetResearchModifiers(researchModel);
        }
    }
    for (Chests::ChestData& row : Chests) {
        row.SetResearchModifiers(researchModel);
    }
    for (InventoryItems::LaboratoryItem& row : LaboratoryItems) {
        row.SetResearchModifiers(researchModel);
    }
    for (Quests::DailyQuestData& row : DailyQuestData) {
        row.SetResearchModifiers(researchModel);
    }
    for (Quests::WeeklyQuestData& row : WeeklyQuestData) {
        row.SetResearchModifiers(researchModel);
    }
    for (Quests::StoryQuestData& row : StoryQuestData) {
        row.SetResearchModifiers(researchModel);
    }
    for (LotteryRewardData& row : LotteryRewards) {
        row.SetResearchModifiers(researchModel);
    }
}

void MetagameData::InitContent(Engine::Component*) {
    // Each pass starts clean and goes over all the rows again; one missing package is enough to
    // set the flag.
    _notFullInitContent = false;
    using AssetBundles::AssetBundleUtils;
    for (InventoryItems::HeroEquip& hero : EquipingItems) {
        for (InventoryItems::EquipItems& slot : hero.Equips) {
            for (InventoryItems::EquipmentItem& row : slot.Items) {
                std::unique_ptr<SpriteLoaderWrapper> icon;
                // True means the package isn't present. False with an empty pointer means there is
                // nothing to attach, and the row keeps the sprite it has.
                if (AssetBundleUtils::CheckAndLoadLoaderWrapper<Engine::Render::SpriteAsset>(row.AssetBundle(),
                                                                                             row.Icon(), icon)) {
                    _notFullInitContent = true;
                } else if (icon) {
                    row.SetIconSprite(std::move(icon));
                }
                // Checked apart from the icon, so a row can get one of the two while the other is
                // still missing.
                std::unique_ptr<TextureLoaderWrapper> skin;
                if (AssetBundleUtils::CheckAndLoadLoaderWrapper<Engine::Render::TextureAsset>(row.AssetBundle(),
                                                                                              row.SkinID(), skin)) {
                    _notFullInitContent = true;
                } else if (skin) {
                    row.SetSkinTexture(std::move(skin));
                }
            }
        }
    }
    for (PlayerHelpers::PlayerHelperData& row : PlayerHelpers) {
        std::unique_ptr<SpriteLoaderWrapper> icon;
        if (AssetBundleUtils::CheckAndLoadLoaderWrapper<Engine::Render::SpriteAsset>(row.AssetBundle(), row.Icon(),
                                                                                     icon)) {
            _notFullInitContent = true;
        } else if (icon) {
            row.SetIconSprite(std::move(icon));
        }
    }

    // These icons come from the package kept at start-up. Failing to load one doesn't set
    // _notFullInitContent, so it causes no further attempt.
    Engine::AssetBundle* defaultAssetBundle = _defaultAssetBundle.Get();
    for (LevelData& row : Levels) {
        row.SetStartBattleIconSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.StartBattleIcon()));
    }

    // A first-sale row sells at the price of its full-price twin: the first other row of its id.
    std::map<std::string, std::vector<const MetagameTablesData::StoreData*>, std::less<>> storeRowsByID;
    for (const MetagameTablesData::StoreData& row : StoreData) {
        auto& rows = storeRowsByID[row.ID()];
        // Two rows per id are enough, since at most one of them can be the row that looks for its
        // twin. For rows A, B and C of one id the list is A, B: A finds B, while B and C find A.
        if (rows.size() < 2) {
            rows.push_back(&row);
        }
    }
    for (MetagameTablesData::StoreData& row : StoreData) {
        if (row.GetProductPromotionType() == ProductPromotionType::FirstSale) {
            // The find can't miss, because the loop above entered every row's id. A row that is
            // alone with its id finds no twin and keeps its base product id.
            for (const MetagameTablesData::StoreData* twin : storeRowsByID.find(row.ID())->second) {
                if (twin != &row) {
                    row.SetBaseProductID(twin->ProductID());
                    break;
                }
            }
        }
        if (!row.Icon().empty()) {
            row.SetIconSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.Icon()));
        }
    }
    // Set even when packages were missing; _notFullInitContent then keeps NeedLoadContent() true.
    _initedContent = true;
}

// Drops the default-package icons of levels and store rows too, as InitContent loads them again.
// The catalogue and the links made by InitBaseData stay.
void MetagameData::UnloadContent() {
    for (InventoryItems::HeroEquip& hero : EquipingItems) {
        for (InventoryItems::EquipItems& slot : hero.Equips) {
            for (InventoryItems::EquipmentItem& row : slot.Items) {
                row.SetIconSprite(nullptr);
                row.SetSkinTexture(nullptr);
            }
        }
    }
    for (PlayerHelpers::PlayerHelperData& row : PlayerHelpers) {
        row.SetIconSprite(nullptr);
    }
    for (LevelData& row : Levels) {
        row.SetStartBattleIconSprite(nullptr);
    }
    for (MetagameTablesData::StoreData& row : StoreData) {
        row.SetIconSprite(nullptr);
    }
    // _initedContent stays true, so this flag alone makes NeedLoadContent() hold.
    _notFullInitContent = true;
}

void MetagameData::Reload(Engine::Object* value) {
    auto* other = dynamic_cast<MetagameData*>(value);
    // Null or an object of another type is ignored. The check for this same object is essential:
    // TakeOver moves the table out before copying, so a reload from itself would copy emptied
    // tables.
    if (other == nullptr || other == this) {
        return;
    }
    // Each call copies, so the other asset keeps its rows. Moving the old vector away leaves its
    // rows at their addresses, so pointers handed out earlier still reach the old rows.
    // GetLevelData sees the new rows at once, while GetGameItem and GetCardPoolID go on answering
    // from what InitBaseData built.
    TakeOver(GameItemsTable, other->GameItemsTable);
    TakeOver(MiningBuildingItems, other->MiningBuildingItems);
    TakeOver(StorageBuildingItems, other->StorageBuildingItems);
    TakeOver(LaboratoryItems, other->LaboratoryItems);
    TakeOver(ResearchItems, other->ResearchItems);
    TakeOver(InvItems, other->InvItems);
    TakeOver(Levels, other->Levels);
    TakeOver(StorylineMissions, other->StorylineMissions);
    TakeOver(Raids, other->Raids);
    TakeOver(RaidMissions, other->RaidMissions);
    TakeOver(Settings, other->Settings);
    TakeOver(Rewards, other->Rewards);
    TakeOver(PlayerLevels, other->PlayerLevels);
    TakeOver(Difficulties, other->Difficulties);
    TakeOver(StorylineUnlocks, other->StorylineUnlocks);
    TakeOver(CardPools, other->CardPools);
    TakeOver(ChestPools, other->ChestPools);
    TakeOver(ChestPoolSets, other->ChestPoolSets);
    TakeOver(Chests, other->Chests);
    TakeOver(AdsSpeedUpLevels, other->AdsSpeedUpLevels);
    TakeOver(Enemies, other->Enemies);
    TakeOver(Heroes, other->Heroes);
    TakeOver(Traps, other->Traps);
    TakeOver(EquipingItems, other->EquipingItems);
    TakeOver(EnemyHelpers, other->EnemyHelpers);
    TakeOver(StoreData, other->StoreData);
    TakeOver(QuestsData, other->QuestsData);
    TakeOver(DailyQuestData, other->DailyQuestData);
    TakeOver(WeeklyQuestData, other->WeeklyQuestData);
    TakeOver(CalendarQuestData, other->CalendarQuestData);
    TakeOver(StoryQuestData, other->StoryQuestData);
    TakeOver(NotificationsData, other->NotificationsData);
}

} // namespace Metagame::MetagameTablesData
