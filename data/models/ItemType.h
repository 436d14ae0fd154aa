/*
 * Gives each kind of catalogue item a fixed integer, in blocks with gaps between them. Code such
 * as the lottery statistics picks its cases by these values, while tables and saves hold the bare
 * numbers.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// Kinds of catalogue items. Tables and saved state store the integers: never renumber.
// Hero equipment runs 33 + slot (Alesha), 36 + slot (Ilya), 39 + slot (Dobrynya); slot 0 weapon, 1 armour, 2 shoulders.
enum class ItemType : std::int32_t {
    // Also the value a default-built lottery history entry carries.
    Unknown = 0,
    CurrencyGold = 1,
    CurrencyEmerald = 2,
    CurrencyHerbage = 3,
    CurrencyMetal = 4,
    HerbageBuilding = 5,
    MetalBuilding = 6,
    StorageBuilding = 7,
    HerbageStorageBuilding = 8,
    MetalStorageBuilding = 9,
    // Hero cards run in fours: 10 + slot (Alesha), 14 + slot (Ilya), 18 + slot (Dobrynya). Slots
    // are numbered as for equipment, with 3 for bracelets, so Ilya's shoulders cards are 14 + 2 =
    // 16.
    CurrencyAleshaSwordCards = 10,
    CurrencyAleshaArmorCards = 11,
    CurrencyAleshaShouldersCards = 12,
    CurrencyAleshaBraceletsCards = 13,
    CurrencyIlyaSwordCards = 14,
    CurrencyIlyaArmorCards = 15,
    CurrencyIlyaShouldersCards = 16,
    CurrencyIlyaBraceletsCards = 17,
    CurrencyDobrynyaSwordCards = 18,
    CurrencyDobrynyaArmorCards = 19,
    CurrencyDobrynyaShouldersCards = 20,
    CurrencyDobrynyaBraceletsCards = 21,
    CurrencyPotionCards = 22,
    CurrencyBombCards = 23,
    CurrencyCommonChest = 24,
    CurrencyUncommonChest = 25,
    CurrencyRareChest = 26,
    CurrencyEpicChest = 27,
    CurrencyLegendaryChest = 28,
    CurrencyPlayerLevel = 29,
    CurrencyPlayerExperience = 30,
    PotionItem = 31,
    BombItem = 32,
    // Equipment has three slots per hero, not four: bracelets exist only as cards, so a card's
    // number does not turn into an item's by one fixed offset. The heroes stand here as Alesha,
    // Ilya, Dobrynya, while HeroType has Dobrynya before Ilya; a HeroType value therefore cannot
    // be multiplied by 3 to find a block. Ilya is 2 there, but his block starts at 33 + 3 = 36.
    AleshaWeaponItem = 33,
    AleshaArmorItem = 34,
    AleshaShouldersItem = 35,
    IlyaWeaponItem = 36,
    IlyaArmorItem = 37,
    IlyaShouldersItem = 38,
    DobrynyaWeaponItem = 39,
    DobrynyaArmorItem = 40,
    DobrynyaShouldersItem = 41,
    StoreChest = 42,
    OfferChest = 43,

    // The numbering jumps from 43 to 10000, so a range check or an array indexed by the value must
    // allow for the gap.
    CurrencyDailyQuest = 10000,
    CurrencyWeeklyQuest = 10001,
    CurrencyStoryQuest = 10002,
    CurrencyCalendarQuest = 10003,
    CurrencyScrolls = 10004,
    ResearchItem = 10005,
    GemsBuilding = 10006,
    CurrencyBigRacingWheels = 10007,
    CurrencyHorseOnThroneFlowers = 10008,
    CurrencyBogatyrTournamentEmblems = 10009,
    CurrencyLookingForYouthApples = 10010,
    CurrencyStealGoldGamumuEmiralds = 10011,
    CurrencyLittleFancyKnyazBooks = 10012,

    CurrencyDarkCrystals = 11000,
    // LotteryModel adds up gains of this kind when their reason is a currency exchange.
    CurrencyLotteryTickets = 11001,
    // Won in the lottery, this raises the helper count; CurrencyPlayerHelper does not.
    PlayerHelperItem = 11002,
    CurrencyPlayerHelper = 11003,
    PlayerHelperAbilityItem = 11004,

    // 11005 to 11009 are unassigned.
    CurrencyTournamentRating = 11010,
    TournamentChest = 11011,
    LibraryBuilding = 11012,
    CurrencyPupZemliStones = 11013,
};

// Repeats every enumerator by name, so a new kind has to be entered both above and here.
HALVO_ENUM(ItemType, Unknown, CurrencyGold, CurrencyEmerald, CurrencyHerbage, CurrencyMetal, HerbageBuilding,
           MetalBuilding, StorageBuilding, HerbageStorageBuilding, MetalStorageBuilding, CurrencyAleshaSwordCards,
           CurrencyAleshaArmorCards, CurrencyAleshaShouldersCards, CurrencyAleshaBraceletsCards, CurrencyIlyaSwordCards,
           CurrencyIlyaArmorCards, CurrencyIlyaShouldersCards, CurrencyIlyaBraceletsCards, CurrencyDobrynyaSwordCards,
           CurrencyDobrynyaArmorCards, CurrencyDobrynyaShouldersCards, CurrencyDobrynyaBraceletsCards,
           CurrencyPotionCards, CurrencyBombCards, CurrencyCommonChest, CurrencyUncommonChest, CurrencyRareChest,
           CurrencyEpicChest, CurrencyLegendaryChest, CurrencyPlayerLevel, CurrencyPlayerExperience, PotionItem,
           BombItem, AleshaWeaponItem, AleshaArmorItem, AleshaShouldersItem, IlyaWeaponItem, IlyaArmorItem,
           IlyaShouldersItem, DobrynyaWeaponItem, DobrynyaArmorItem, DobrynyaShouldersItem, StoreChest, OfferChest,
           CurrencyDailyQuest, CurrencyWeeklyQuest, CurrencyStoryQuest, CurrencyCalendarQuest, CurrencyScrolls,
           ResearchItem, GemsBuilding, CurrencyBigRacingWheels, CurrencyHorseOnThroneFlowers,
           CurrencyBogatyrTournamentEmblems, CurrencyLookingForYouthApples, CurrencyStealGoldGamumuEmiralds,
           CurrencyLittleFancyKnyazBooks, CurrencyDarkCrystals, CurrencyLotteryTickets, PlayerHelperItem,
           CurrencyPlayerHelper, PlayerHelperAbilityItem, CurrencyTournamentRating, TournamentChest, LibraryBuilding,
           CurrencyPupZemliStones)

} // namespace Metagame::MetagameTablesData
