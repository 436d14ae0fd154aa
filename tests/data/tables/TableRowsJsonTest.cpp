/*
 * Pins the stored JSON form of the table rows: key names, key order, enum numbers and which
 * members are left out. Cases() fills one row per type and turns it into text at once, keeping the
 * text, the expected JSON and a type-specific reader together. The single test then compares the
 * written text and sends the expected text through reading and writing again. Changing a key, an
 * enum value or the field order of a row makes its case fail, which signals that data already
 * stored in the old form may no longer match.
 */
#include "data/tables/AdsSpeedUpLevelData.h"
#include "data/tables/ChestData.h"
#include "data/tables/ChestPoolData.h"
#include "data/tables/ChestPoolSetData.h"
#include "data/tables/DialogSheetInfo.h"
#include "data/tables/DifficultyData.h"
#include "data/tables/EnemyData.h"
#include "data/tables/EnemyHelperData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/HeroData.h"
#include "data/tables/LaboratoryItem.h"
#include "data/tables/LevelData.h"
#include "data/tables/LotteryRewardData.h"
#include "data/tables/MiningBuildingItem.h"
#include "data/tables/NotificationData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/tables/PlayerLevelData.h"
#include "data/tables/PromoDailyRewardsConfig.h"
#include "data/tables/RaidData.h"
#include "data/tables/RaidMissionData.h"
#include "data/tables/ReplacementTextTag.h"
#include "data/models/ResearchModel.h"
#include "data/tables/RewardData.h"
#include "data/tables/StorageBuildingItem.h"
#include "data/tables/StoreData.h"
#include "data/tables/StorylineMissionData.h"
#include "data/tables/StorylineUnlockContentData.h"
#include "data/tables/SubscriptionData.h"
#include "data/tables/TrapData.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

// A row written with every field set to a value of its own, the text it must give, and a read of that text back.
struct RowCase {
    std::string type;
    std::string written;
    std::string expected;
    // A std::function hides the row type, so cases for unrelated row types fit in one vector.
    std::function<std::string(std::string_view)> reread;
};

// The row is serialized right here, so the case keeps no reference to it and changes made to the
// row afterwards have no effect. The lambda captures nothing; the row type it reads comes from the
// template argument.
template <typename Row> RowCase Case(std::string type, const Row& row, std::string expected) {
    return {std::move(type), Runtime::ToJson(row), std::move(expected), [](std::string_view json) {
                const std::optional<Row> read = Runtime::FromJson<Row>(json);
                // This word can't equal any expected JSON, so a failed read shows up as an
                // ordinary mismatch instead of an access to an empty optional.
                return read ? Runtime::ToJson(*read) : std::string("unreadable");
            }};
}

// Run-time members are set on the rows too: none of them may be written.
std::vector<RowCase> Cases() {
    // The rows below receive the addresses of these two objects. The finished cases hold strings
    // and a reader, so no pointer to them leaves the function.
    static const Laboratory::ResearchModel research;
    static Chests::ChestData chest;
    // The wrapped sprite is null; the wrapper itself is not, which is enough to have a member set
    // that must stay out of the JSON.
    const auto icon = std::make_shared<SpriteLoaderWrapper>(std::shared_ptr<Engine::Render::Sprite>());
    std::vector<RowCase> cases;

    StorylineMissionData story;
    story.SetID("m1");
    story.SetMissionDialogBefore("before");
    story.SetMissionDialogAfter("after");
    story.SetNumber(2);
    story.SetMissionPositionID("pos");
    story.SetName("name");
    story.SetDescription("desc");
    // The marker text must be missing from the result: the level is stored by its index, and the
    // same goes for the reward id and index further down.
    story.SetLevelID("not stored");
    story.SetLevelIndex(3);
    story.SetChapter(4);
    story.SetTargetPlayerLevel(5);
    story.SetMissionIDRequirement("m0");
    story.SetPlayerLevelRequirement(6);
    // Enums are written as their numbers, so Ilya appears as 2. Renumbering the enum would change
    // the meaning of stored rows.
    story.SetHero(HeroType::Ilya);
    story.SetPlayerHelperChargeCount(7);
    story.SetRewardGold(8);
    story.SetRewardExp(9);
    story.SetRewardID("not stored");
    story.SetRewardIndex(10);
    // The fractions in these rows are halves and quarters, which a binary float holds exactly, so
    // the expected text needs no rounding.
    story.SetHealthEnemyKoef(1.5f);
    story.SetDamageEnemyKoef(2.5f);
    story.SetDamageTrapKoef(3.5f);
    story.SetDifficulty(11);
    story.SetPowerRequirement(12);
    story.SetResearchModifiers(&research);
    cases.push_back(Case("StorylineMissionData", story,
                         R"({"_id":"m1","_missionDialogBefore":"before","_missionDialogAfter":"after","_number":2,)"
                         R"("_missionPositionID":"pos","_name":"name","_description":"desc","_levelIndex":3,)"
                         R"("_chapter":4,"_targetPlayerLevel":5,"_missionIDRequirement":"m0",)"
                         R"("_playerLevelRequirement":6,"_hero":2,"_playerHelperChargeCount":7,"_rewardGold":8,)"
                         R"("_rewardExp":9,"_rewardIndex":10,"_healthEnemyKoef":1.5,"_damageEnemyKoef":2.5,)"
                         R"("_damageTrapKoef":3.5,"_difficulty":11,"_powerRequirement":12})"));

    LevelData level;
    level.SetID("l1");
    level.SetStartBattleIcon("icon");
    level.SetStartBattleIconLow("iconLow");
    level.SetPath("Scenes/Levels/L1");
    level.SetMusicSoundModelName("music");
    level.SetEnvironmentSoundModelName("wind");
    level.SetStartBattleIconSprite(icon);
    cases.push_back(Case("LevelData", level,
                         R"({"_id":"l1","_startBattleIcon":"icon","_startBattleIconLow":"iconLow",)"
                         R"("_path":"Scenes/Levels/L1","_musicSoundModelName":"music",)"
                         R"("_environmentSoundModelName":"wind"})"));

    RewardData reward;
    reward.SetRewardID("r1");
    reward.SetPercentGoldDistructible(20.5f);
    reward.SetPercentGoldEnemy(30.5f);
    reward.SetChestCount(1);
    reward.SetChestItemID("chest");
    reward.SetGoldSpawnPointCount(4);
    // A link to another row, set at run time; the JSON keeps the chest by its id, "chest".
    reward.SetChestData(&chest);
    cases.push_back(Case("RewardData", reward,
                         R"({"_rewardID":"r1","_percentGoldDistructible":20.5,"_percentGoldEnemy":30.5,)"
                         R"("_chestCount":1,"_chestItemID":"chest","_goldSpawnPointCount":4})"));

    DifficultyData difficulty;
    difficulty.SetID(3);
    difficulty.SetHealthEnemyKoef(1.25f);
    difficulty.SetDamageEnemyKoef(1.5f);
    difficulty.SetDamageTrapKoef(0.75f);
    cases.push_back(Case("DifficultyData", difficulty,
                         R"({"_id":3,"_healthEnemyKoef":1.25,"_damageEnemyKoef":1.5,"_damageTrapKoef":0.75})"));

    StorylineUnlockContentData unlock;
    // The content type is written as 21, so its place in the enum is part of the stored form.
    unlock.SetEntityType(EntityType::RaidsUnlock);
    unlock.SetStoryMissionID("m4");
    unlock.SetDescription("locked");
    unlock.SetDescriptionUnlock("open");
    cases.push_back(Case("StorylineUnlockContentData", unlock,
                         R"({"_entityType":21,"_storyMissionID":"m4","_description":"locked",)"
                         R"("_descriptionUnlock":"open"})"));

    PlayerLevelData playerLevel;
    playerLevel.SetLevel(2);
    playerLevel.SetExperience(100);
    // A whole number in a float field keeps its fraction, 150.0, while the integer experience is
    // written as plain 100.
    playerLevel.SetEnemyHP(150.0f);
    playerLevel.SetEnemyDamage(120.5f);
    playerLevel.SetTrapDamage(110.5f);
    playerLevel.SetEmeraldsReward(5);
    cases.push_back(Case("PlayerLevelData", playerLevel,
                         R"({"_level":2,"_experience":100,"_enemyHP":150.0,"_enemyDamage":120.5,)"
                         R"("_trapDamage":110.5,"_emeraldsReward":5})"));

    HeroData hero;
    hero.SetID("h1");
    hero.SetName("hero");
    hero.SetHeroType(HeroType::Dobrynya);
    hero.SetBaseDamage(10.5f);
    hero.SetPercentSpread(20.5f);
    hero.SetSuperAttackDamage(30.5f);
    // The stored key for this value is "_haelPoint", which does not follow the setter's name.
    // Renaming the key would break this case and the reading of rows stored with it.
    hero.SetHealPoint(40.5f);
    hero.SetPower(50.5f);
    cases.push_back(Case("HeroData", hero,
                         R"({"_id":"h1","_name":"hero","_heroType":1,"_baseDamage":10.5,"_percentSpread":20.5,)"
                         R"("_superAttackDamage":30.5,"_haelPoint":40.5,"_power":50.5})"));

    // A plain aggregate, filled in member order: sheet name, sheet id, mute flag. Its keys carry
    // no leading underscore, unlike those of most rows above.
    cases.push_back(Case("DialogSheetInfo", DialogSheetInfo{"Intro", "123", true},
                         R"({"SheetName":"Intro","SheetID":"123","Mute":true})"));
    // Angle brackets have to come out as they are, without escaping.
    cases.push_back(
        Case("ReplacementTextTag", ReplacementTextTag{"<hero>", "<b>"}, R"({"OldTag":"<hero>","NewTag":"<b>"})"));

    // The values climb from 1.5 to 10.5 in the order of the fields, so two swapped float fields
    // can't cancel out.
    EnemyData enemy;
    enemy.SetPrefabID("wolf");
    enemy.SetHealthPoints(1.5f);
    enemy.SetMinDamage(2.5f);
    enemy.SetMaxDamage(3.5f);
    enemy.SetWalkSpeed(4.5f);
    enemy.SetRunSpeed(5.5f);
    enemy.SetAngerSpeed(6.5f);
    enemy.SetTotalAngerPoint(7.5f);
    enemy.SetKoefAngerOfDamage(8.5f);
    enemy.SetAngerLevelSkip(9.5f);
    enemy.SetDelayBeforAttack(10.5f);
    enemy.SetCostCoefficient(3);
    cases.push_back(Case("EnemyData", enemy,
                         R"({"_prefabID":"wolf","_healthPoints":1.5,"_minDamage":2.5,"_maxDamage":3.5,)"
                         R"("_walkSpeed":4.5,"_runSpeed":5.5,"_angerSpeed":6.5,"_totalAngerPoint":7.5,)"
                         R"("_koefAngerOfDamage":8.5,"_angerLevelSkip":9.5,"_delayBeforAttack":10.5,)"
                         R"("_costCoefficient":3})"));

    EnemyHelperData pet;
    pet.SetPrefabID("crow");
    pet.SetDamage(2.5f);
    pet.SetAttackRate(0.5f);
    cases.push_back(Case("EnemyHelperData", pet, R"({"_prefabID":"crow","_damage":2.5,"_attackRate":0.5})"));

    TrapData trap;
    trap.SetPrefabID("spikes");
    trap.SetDamage(12.5f);
    cases.push_back(Case("TrapData", trap, R"({"_prefabID":"spikes","_damage":12.5})"));

    RaidData raid;
    raid.SetPlayerLevel(1);
    // Count and bonus alternate for each difficulty, with values running from 2 to 11. A pair
    // mixed up, or a difficulty out of place, changes the text.
    raid.SetCountDifficulty_1(2);
    raid.SetBonusDifficulty_1(3);
    raid.SetCountDifficulty_2(4);
    raid.SetBonusDifficulty_2(5);
    raid.SetCountDifficulty_3(6);
    raid.SetBonusDifficulty_3(7);
    raid.SetCountDifficulty_4(8);
    raid.SetBonusDifficulty_4(9);
    raid.SetCountDifficulty_5(10);
    raid.SetBonusDifficulty_5(11);
    raid.SetMaxBonuses(12);
    cases.push_back(Case("RaidData", raid,
                         R"({"_playerLevel":1,"_countDifficulty_1":2,"_bonusDifficulty_1":3,)"
                         R"("_countDifficulty_2":4,"_bonusDifficulty_2":5,"_countDifficulty_3":6,)"
                         R"("_bonusDifficulty_3":7,"_countDifficulty_4":8,"_bonusDifficulty_4":9,)"
                         R"("_countDifficulty_5":10,"_bonusDifficulty_5":11,"_maxBonuses":12})"));

    RaidMissionData raidMission;
    raidMission.SetID("rm1");
    raidMission.SetDifficulty(2);
    raidMission.SetName("name");
    raidMission.SetDescription("desc");
    // As in the storyline row, the level id and the reward id are run-time values, and their
    // indexes are what is stored.
    raidMission.SetLevelID("not stored");
    raidMission.SetLevelIndex(3);
    raidMission.SetPlayerHelperChargeCount(4);
    raidMission.SetRewardGold(5);
    raidMission.SetRewardExp(6);
    raidMission.SetRewardID("not stored");
    raidMission.SetRewardIndex(7);
    raidMission.SetRequirementMissionID("m9");
    raidMission.SetResearchModifiers(&research);
    cases.push_back(Case("RaidMissionData", raidMission,
                         R"({"_id":"rm1","_difficulty":2,"_name":"name","_description":"desc","_levelIndex":3,)"
                         R"("_playerHelperChargeCount":4,"_rewardGold":5,"_rewardExp":6,"_rewardIndex":7,)"
                         R"("_requirementMissionID":"m9"})"));

    StoreData store;
    store.SetID("s1");
    store.SetStorePositionID(StorePositionType::Jeweler_place_2);
    store.SetProductType(GameProductType::FillMetalStorage);
    store.SetName("name");
    store.SetIcon("icon");
    store.SetIconLow("iconLow");
    // The cell holds a real line break, which JSON must write as a backslash and an n. The
    // expected text is a raw string, so it contains those two characters literally.
    store.SetItemsPack("gold:250\nchest");
    store.SetPrice(99);
    store.SetPriceType(PriceType::InApp);
    store.SetProductPromotionType(ProductPromotionType::Popularly);
    store.SetProductID("com.pack");
    // The base product id is left out of the JSON, so a row that is read back falls back to its
    // own product id.
    store.SetBaseProductID("not stored");
    store.SetIconSprite(icon);
    // Makes the row parse and keep its pack before it is written. The parsed items must not show
    // up; the cell text alone is stored.
    store.GetItemsPackData();
    cases.push_back(Case("StoreData", store,
                         R"({"_id":"s1","_storePositionID":21,"_productType":4,"_name":"name","_icon":"icon",)"
                         R"("_iconLow":"iconLow","_itemsPack":"gold:250\nchest","_price":99,"_priceType":2,)"
                         R"("_productPromotionType":3,"_productID":"com.pack"})"));

    NotificationData notification;
    // This row has public fields and no setters are used; HeroesReady is written as 8.
    notification._notificationType = GameNotificationType::HeroesReady;
    notification._name = "title";
    notification._text = "body";
    notification._priority = 2;
    cases.push_back(Case("NotificationData", notification,
                         R"({"_notificationType":8,"_name":"title","_text":"body","_priority":2})"));

    Chests::ChestData chestRow;
    chestRow.SetID("Chest_Rare");
    chestRow.SetName("rare");
    chestRow.SetFullName("rare full");
    chestRow.SetItemType(ItemType::CurrencyCommonChest);
    chestRow.SetIcon("icon");
    chestRow.SetIconLow("iconLow");
    chestRow.SetChestLevel(3);
    chestRow.SetIconHUD("hud");
    chestRow.SetUnlockTime(90.5f);
    chestRow.SetGold(250);
    chestRow.SetTotalCardCount(12);
    chestRow.SetCardKindsCount(2);
    // The minimum and maximum of each resource get different values, so a pair written the wrong
    // way round is caught.
    chestRow.SetMinHerbage(10);
    chestRow.SetMaxHerbage(20);
    chestRow.SetMinMetal(11);
    chestRow.SetMaxMetal(21);
    chestRow.SetMinEmerald(1);
    chestRow.SetMaxEmerald(4);
    chestRow.SetMinScrolls(2);
    chestRow.SetMaxScrolls(5);
    chestRow.SetMinLotteryTickets(3);
    chestRow.SetMaxLotteryTickets(6);
    chestRow.SetChestPoolID("Pool_Rare");
    // This is a different enum from the hero type: Ilya is 3 here but 2 in the storyline mission,
    // so the two numbers can't be exchanged.
    chestRow.SetCardFilter(Chests::CardFilterType::Ilya);
    chestRow.SetIconSprite(icon);
    chestRow.SetResearchModifiers(&research);
    cases.push_back(Case("ChestData", chestRow,
                         R"({"_id":"Chest_Rare","_name":"rare","_fullName":"rare full","_itemType":24,"_icon":"icon",)"
                         R"("_iconLow":"iconLow","_chestLevel":3,"_iconHUD":"hud","_unlockTime":90.5,"_gold":250,)"
                         R"("_totalCardCount":12,"_cardKindsCount":2,"_minHerbage":10,"_maxHerbage":20,)"
                         R"("_minMetal":11,"_maxMetal":21,"_minEmerald":1,"_maxEmerald":4,"_minScrolls":2,)"
                         R"("_maxScrolls":5,"_minLotteryTickets":3,"_maxLotteryTickets":6,"_chestPoolID":"Pool_Rare",)"
                         R"("_cardFilter":3})"));

    Chests::ChestPoolData pool;
    pool.SetPoolID("Pool_Rare");
    // The set is referred to by name, and the next row carries the same text as its "_id".
    pool.SetSetID("Set_Bombs");
    pool.SetSetWeight(40);
    cases.push_back(
        Case("ChestPoolData", pool, R"({"_poolID":"Pool_Rare","_setID":"Set_Bombs","_setWeight":40})"));

    Chests::ChestPoolSetData poolSet;
    poolSet.SetID("Set_Bombs");
    poolSet.SetItemID("Bomb_Fire_1");
    poolSet.SetCount(3);
    cases.push_back(
        Case("ChestPoolSetData", poolSet, R"({"_id":"Set_Bombs","_itemID":"Bomb_Fire_1","_count":3})"));

    Chests::AdsSpeedUpLevelData speedUp;
    speedUp.SetSpeedUpLevel(2);
    speedUp.SetSpeedUpCount(3);
    speedUp.SetRequirementMission(4);
    cases.push_back(Case("AdsSpeedUpLevelData", speedUp,
                         R"({"_speedUpLevel":2,"_speedUpCount":3,"_requirementMission":4})"));

    InventoryItems::LaboratoryItem lab;
    lab.SetID("Potion_Heal_2");
    // The row has two fields of the same enum, the item's own type (31) and the type of its cards
    // (22); different values keep them apart.
    lab.SetItemType(ItemType::PotionItem);
    lab.SetName("potion");
    lab.SetIconBig("big");
    lab.SetIconSmall("small");
    lab.SetIconLow("low");
    lab.SetGrade(2);
    lab.SetLevel(3);
    lab.SetDescription("desc");
    lab.SetCardItemType(ItemType::CurrencyPotionCards);
    lab.SetBeforeAmountCards(20);
    lab.SetAmountCards(10);
    lab.SetHeroParamType(InventoryItems::HeroParamType::IncreasePercentHealth);
    lab.SetParamValue(12.5f);
    // The price is stored as the raw cell text under "_price", not as a parsed currency and
    // amount.
    lab.SetPriceCell("Herbage:90");
    lab.SetPackInfo("Count:5");
    lab.SetIconBigSprite(icon);
    // The order is a run-time member, like the sprite and the research model, and has no key in
    // the expected text.
    lab.SetOrder(7);
    lab.SetResearchModifiers(&research);
    cases.push_back(Case("LaboratoryItem", lab,
                         R"({"_id":"Potion_Heal_2","_itemType":31,"_name":"potion","_iconBig":"big",)"
                         R"("_iconSmall":"small","_iconLow":"low","_grade":2,"_level":3,"_description":"desc",)"
                         R"("_cardItemType":22,"_beforeAmountCards":20,"_amountCards":10,"_heroParamType":3,)"
                         R"("_paramValue":12.5,"_price":"Herbage:90","_packInfo":"Count:5"})"));

    PlayerHelpers::PlayerHelperData helper;
    helper.SetID("Helper_Wolf");
    helper.SetName("wolf");
    helper.SetDamagePercent(15.5f);
    helper.SetHealthPercent(8.0f);
    helper.SetSuperAttackPercent(5.0f);
    helper.SetRare(1);
    helper.SetUpgradePrice("Gold:800");
    helper.SetPlayerLevelRequirement(2);
    helper.SetPlayerHelperAbilityID("Ability_Wolf");
    helper.SetIcon("icon");
    helper.SetBattleIcon("battle");
    helper.SetOfferIcon("offer");
    helper.SetPrefab("PH_Wolf");
    helper.SetCurrencyID("Currency_Helper_Wolf");
    // Written as 11003, so the item type needs a stored integer wider than one byte.
    helper.SetCurrencyItemType(ItemType::CurrencyPlayerHelper);
    helper.SetAssetBundle("default");
    helper.SetIconSprite(icon);
    // The level and the change type describe the helper's current state and not its table row, so
    // both are missing from the JSON.
    helper.SetLevel(4);
    helper.SetChangeType(PlayerHelpers::ChangeType::Evolution);
    cases.push_back(Case("PlayerHelperData", helper,
                         R"({"_id":"Helper_Wolf","_name":"wolf","_damagePercent":15.5,"_healthPercent":8.0,)"
                         R"("_superAttackPercent":5.0,"_rare":1,"_upgradePrice":"Gold:800",)"
                         R"("_playerLevelRequirement":2,"_playerHelperAbilityID":"Ability_Wolf","_icon":"icon",)"
                         R"("_battleIcon":"battle","_offerIcon":"offer","_prefab":"PH_Wolf",)"
                         R"("_currencyID":"Currency_Helper_Wolf","_currencyItemType":11003,"_assetBundle":"default"})"));

    PlayerHelpers::PlayerHelperAbilityData ability;
    ability.SetID("Ability_Wolf");
    ability.SetName("bite");
    ability.SetDescription("bites");
    ability.SetParams("Damage:20\nDuration:4");
    ability.SetBuffType(PlayerHelpers::BuffType::FireHail);
    ability.SetUpgradePrice("Currency_Helper_Wolf:5");
    // Not stored, whereas the upgrade price cell above is.
    ability.SetUpgradeCurrencyCount(9);
    cases.push_back(Case("PlayerHelperAbilityData", ability,
                         R"({"_id":"Ability_Wolf","_name":"bite","_description":"bites",)"
                         R"("_params":"Damage:20\nDuration:4","_buffType":16,"_upgradePrice":"Currency_Helper_Wolf:5"})"));

    LotteryRewardData prize;
    prize.SetID("Lottery_Gold");
    prize.SetName("gold");
    prize.SetIcon("icon");
    prize.SetIconGlow("glow");
    prize.SetPrefabName("prefab");
    prize.SetReward("Currency_Gold:300");
    prize.SetRare(2);
    prize.SetChance(12.5f);
    prize.SetIconSprite(icon);
    // The asset bundle is left out for this row, although PlayerHelperData does store its own
    // under "_assetBundle". Whether it is written has to be looked up per row type.
    prize.SetAssetBundle("helpers");
    prize.SetResearchModifiers(&research);
    cases.push_back(Case("LotteryRewardData", prize,
                         R"({"_id":"Lottery_Gold","_name":"gold","_icon":"icon","_iconGlow":"glow",)"
                         R"("_prefabName":"prefab","_reward":"Currency_Gold:300","_rare":2,"_chance":12.5})"));

    InventoryItems::MiningBuildingItem mining;
    mining.SetID("Building_Ferma");
    mining.SetName("farm");
    mining.SetItemType(ItemType::HerbageBuilding);
    mining.SetPlayerLevelRequirement(1);
    mining.SetUpgradeCostGold(400);
    mining.SetUpgradeCostHerbage(150);
    mining.SetUpgradeCostMetal(160);
    mining.SetUpgradeIAPProductID("farm_2");
    mining.SetUpgradeCostGems(20);
    // From this field on the keys have no underscore and start with a capital letter, while the
    // general building fields before it use the underscore form. Both styles meet in one object.
    mining.SetBuildingType(Metagame::BuildingType::Ferma);
    mining.SetLevel(2);
    mining.SetMinCountTake(10);
    mining.SetMiningSpeed(30.5f);
    mining.SetStorageLimit(240);
    mining.SetMiningItemID("Currency_Herbage");
    cases.push_back(Case("MiningBuildingItem", mining,
                         R"({"_id":"Building_Ferma","_name":"farm","_itemType":5,"_playerLevelRequirement":1,)"
                         R"("_upgradeCostGold":400,"_upgradeCostHerbage":150,"_upgradeCostMetal":160,)"
                         R"("_upgradeIAPProductID":"farm_2","_upgradeCostGems":20,"BuildingType":3,"Level":2,)"
                         R"("MinCountTake":10,"MiningSpeed":30.5,"StorageLimit":240,"MiningItemID":"Currency_Herbage"})"));

    // The name, the level requirement and the upgrade costs are left unset on purpose of the
    // comparison: they must still be written, as empty text and zeros, because default values are
    // not skipped.
    InventoryItems::StorageBuildingItem storage;
    storage.SetID("Building_Storage");
    storage.SetItemType(ItemType::StorageBuilding);
    storage.SetBuildingType(Metagame::BuildingType::Storage);
    storage.SetLevel(1);
    storage.SetHerbageStorageLimit(1000);
    storage.SetMetalStorageLimit(800);
    cases.push_back(Case("StorageBuildingItem", storage,
                         R"({"_id":"Building_Storage","_name":"","_itemType":7,"_playerLevelRequirement":0,)"
                         R"("_upgradeCostGold":0,"_upgradeCostHerbage":0,"_upgradeCostMetal":0,)"
                         R"("_upgradeIAPProductID":"","_upgradeCostGems":0,"BuildingType":2,"Level":1,)"
                         R"("HerbageStorageLimit":1000,"MetalStorageLimit":800})"));

    SubscriptionData subscription;
    subscription.SetID("Subscription_Bogatyr");
    // Slot2 is written as 1, so the stored number is not the digit in the enumerator's name.
    subscription.SetSlotType(SubscriptionSlotType::Slot2);
    subscription.SetName("title");
    subscription.SetSubscriptedDescription("thanks");
    // The buff names stay one text with an escaped line break under "GameBuffs"; they are not
    // turned into a JSON array.
    subscription.SetGameBuffsCell("FastChests\nBigBag");
    subscription.SetProductID("com.sub");
    cases.push_back(Case("SubscriptionData", subscription,
                         R"({"ID":"Subscription_Bogatyr","SlotType":1,"Name":"title",)"
                         R"("SubscriptedDescription":"thanks","GameBuffs":"FastChests\nBigBag","ProductID":"com.sub"})"));

    // Key styles are mixed here: "Description" has no underscore, while the type and the parameter
    // do. The reader depends on these exact spellings.
    GameBuffData buff;
    buff.SetGameBuffType(GameBuffType::BigBag);
    buff.SetDescription("bag");
    buff.SetParam("Limit:8");
    cases.push_back(
        Case("GameBuffData", buff, R"({"_gameBuffType":2,"Description":"bag","_param":"Limit:8"})"));

    PromoDailyRewardsConfig promo;
    promo.SetRewardDay(2);
    // The pool of chests and their numbers is kept as unparsed cell text.
    promo.SetRewardsPool("Chest_Rare:60\nChest_Epic:40");
    cases.push_back(Case("PromoDailyRewardsConfig", promo,
                         R"({"RewardDay":2,"RewardsPool":"Chest_Rare:60\nChest_Epic:40"})"));

    return cases;
}

TEST(TableRowsJsonTest, RowsWriteTheirStoredFieldsInOrderAndReadThemBack) {
    // The vector returned by Cases() is bound to the loop for its whole run, so the references
    // into it stay valid.
    for (const RowCase& c : Cases()) {
        EXPECT_EQ(c.written, c.expected) << c.type;
        // Reading starts from the expected text and not from the written one, so a fault in
        // writing can't hide one in reading. A field that was not read back would return to its
        // default and differ from the value set above.
        EXPECT_EQ(c.reread(c.expected), c.expected) << c.type;
    }
}

} // namespace
} // namespace Metagame::MetagameTablesData
