/*
 * Holds the fixed map from table types to the places in the data asset that they fill, and hands
 * it out as a read-only view. Plain tables name a field directly, while equipment and events use
 * indexed paths. IlyaArmors goes to EquipingItems[2].Equips[1].Items: hero 2, slot 1. The seven
 * events take indexes 0 to 6 with three sheets apiece, and all of them use the BigRacing field
 * names, so BogatyrTournamentRewards goes to GameEventDataInfo[2].BigRacingRewardData. The table
 * type and its field may be spelled differently, as with Researchs and ResearchItems, so a path
 * can't be built from the type's name.
 */
#include "data/tables/TableSheet.h"

#include <array>

namespace Metagame::MetagameTablesData {
namespace {

// In the fields' declaration order; equipment by hero (HeroType) and slot (EquipmentType), events by GameEventType
// with missions, event rows and rewards.
constexpr std::array<TableSheet, 78> Sheets{{
    {TableType::GameItems, "GameItemsTable"},
    {TableType::MiningBuildingItems, "MiningBuildingItems"},
    {TableType::StorageBuildingItems, "StorageBuildingItems"},
    {TableType::LaboratoryItems, "LaboratoryItems"},
    {TableType::Researchs, "ResearchItems"},
    {TableType::Inventory, "InvItems"},
    {TableType::Levels, "Levels"},
    {TableType::StorylineMissions, "StorylineMissions"},
    {TableType::Raids, "Raids"},
    {TableType::RaidMissions, "RaidMissions"},
    {TableType::Settings, "Settings"},
    {TableType::Rewards, "Rewards"},
    {TableType::PlayerLevels, "PlayerLevels"},
    {TableType::Difficulty, "Difficulties"},
    {TableType::StorylineUnlocks, "StorylineUnlocks"},
    {TableType::CardPools, "CardPools"},
    {TableType::ChestPools, "ChestPools"},
    {TableType::ChestPoolSets, "ChestPoolSets"},
    {TableType::Chests, "Chests"},
    {TableType::AdsSpeedUpLevels, "AdsSpeedUpLevels"},
    {TableType::Enemies, "Enemies"},
    {TableType::Heroes, "Heroes"},
    {TableType::Traps, "Traps"},
    {TableType::AleshaWeapons, "EquipingItems[0].Equips[0].Items"},
    {TableType::AleshaArmors, "EquipingItems[0].Equips[1].Items"},
    {TableType::AleshaShoulders, "EquipingItems[0].Equips[2].Items"},
    {TableType::DobrynyaWeapons, "EquipingItems[1].Equips[0].Items"},
    {TableType::DobrynyaArmors, "EquipingItems[1].Equips[1].Items"},
    {TableType::DobrynyaShoulders, "EquipingItems[1].Equips[2].Items"},
    {TableType::IlyaWeapons, "EquipingItems[2].Equips[0].Items"},
    {TableType::IlyaArmors, "EquipingItems[2].Equips[1].Items"},
    {TableType::IlyaShoulders, "EquipingItems[2].Equips[2].Items"},
    {TableType::EnemyHelpers, "EnemyHelpers"},
    {TableType::Store, "StoreData"},
    {TableType::Quests, "QuestsData"},
    {TableType::DailyQuest, "DailyQuestData"},
    {TableType::WeeklyQuest, "WeeklyQuestData"},
    {TableType::CalendarQuest, "CalendarQuestData"},
    {TableType::StoryQuest, "StoryQuestData"},
    {TableType::Notifications, "NotificationsData"},
    {TableType::Events, "GameEventsData"},
    {TableType::EventsMissions, "GameEventDataInfo[0].GameEventMissionsData"},
    {TableType::BigRacingEvent, "GameEventDataInfo[0].BigRacingEventData"},
    {TableType::BigRacingRewards, "GameEventDataInfo[0].BigRacingRewardData"},
    {TableType::HorseOnThroneEventsMissions, "GameEventDataInfo[1].GameEventMissionsData"},
    {TableType::HorseOnThroneEvent, "GameEventDataInfo[1].BigRacingEventData"},
    {TableType::HorseOnThroneRewards, "GameEventDataInfo[1].BigRacingRewardData"},
    {TableType::BogatyrTournamentEventsMissions, "GameEventDataInfo[2].GameEventMissionsData"},
    {TableType::BogatyrTournamentEvent, "GameEventDataInfo[2].BigRacingEventData"},
    {TableType::BogatyrTournamentRewards, "GameEventDataInfo[2].BigRacingRewardData"},
    {TableType::LookingForYouthEventsMissions, "GameEventDataInfo[3].GameEventMissionsData"},
    {TableType::LookingForYouthEvent, "GameEventDataInfo[3].BigRacingEventData"},
    {TableType::LookingForYouthRewards, "GameEventDataInfo[3].BigRacingRewardData"},
    {TableType::StealGoldGamumuEventsMissions, "GameEventDataInfo[4].GameEventMissionsData"},
    {TableType::StealGoldGamumuEvent, "GameEventDataInfo[4].BigRacingEventData"},
    {TableType::StealGoldGamumuRewards, "GameEventDataInfo[4].BigRacingRewardData"},
    {TableType::LittleFancyKnyazEventsMissions, "GameEventDataInfo[5].GameEventMissionsData"},
    {TableType::LittleFancyKnyazEvent, "GameEventDataInfo[5].BigRacingEventData"},
    {TableType::LittleFancyKnyazRewards, "GameEventDataInfo[5].BigRacingRewardData"},
    {TableType::PupZemliEventMissions, "GameEventDataInfo[6].GameEventMissionsData"},
    {TableType::PupZemliEvent, "GameEventDataInfo[6].BigRacingEventData"},
    {TableType::PupZemliEventRewardData, "GameEventDataInfo[6].BigRacingRewardData"},
    {TableType::GameBuffs, "GameBuffsData"},
    {TableType::Subscriptions, "SubscriptionData"},
    {TableType::AdaptiveDifficultyModifiers, "AdaptiveDifficultyModifiersData"},
    {TableType::AdaptivePowerModifiers, "AdaptivePowerModifiersData"},
    {TableType::PlayerHelpers, "PlayerHelpers"},
    {TableType::PlayerHelperAbilities, "PlayerHelperAbilities"},
    {TableType::LotteryRewards, "LotteryRewards"},
    {TableType::GameTournamentMissions, "GameTournamentMissions"},
    {TableType::GameMode, "GameModes"},
    {TableType::SpecialModifiers, "SpecialModifiers"},
    {TableType::GameTournamentMissionGeneration, "GameTournamentMissionGeneration"},
    {TableType::GameTournamentBots, "GameTournamentBots"},
    {TableType::GameTournamentBotNames, "GameTournamentBotNames"},
    {TableType::GameTournamentWeeklyRewards, "GameTournamentWeeklyRewards"},
    {TableType::GameTournamentIcons, "GameTournamentIcons"},
    {TableType::GameTournamentFrames, "GameTournamentFrames"},
}};

} // namespace

// The view covers constant data with static lifetime, and the paths are string literals, so
// callers may keep the span or its string views for the whole run. The array's size is written out
// as 78 and must change with the rows: one row too many does not compile, but one too few compiles
// and leaves a last entry with an empty path and table type value 0, which callers would meet as a
// sheet. Paths are plain text to the compiler, so renaming a stored field means changing its path
// here by hand.
std::span<const TableSheet> MetagameDataSheets() {
    return Sheets;
}

} // namespace Metagame::MetagameTablesData
