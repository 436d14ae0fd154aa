/*
 * Numbers everything a price or reward can be expressed in, from coins and cards to chests, quests
 * and event items. The numbers run from 0 to 40 without a gap.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Currencies of prices and rewards. Unknown is the last value (40), not 0. Bomb cards come before potion cards here,
// the reverse of ItemType.
enum class CurrencyType : std::int32_t {
    Gold = 0,
    Emerald = 1,
    Herbage = 2,
    Metal = 3,
    // The twelve hero cards form three blocks of four, with the parts in the same order in each:
    // sword, armor, shoulders, bracelets. A card's number is 4 + 4 * hero + part, so the third
    // hero (2) and shoulders (2) give 4 + 8 + 2 = 14, DobrynyaShouldersCards. Inserting a card
    // inside a block would break that pattern.
    AleshaSwordCards = 4,
    AleshaArmorCards = 5,
    AleshaShouldersCards = 6,
    AleshaBraceletsCards = 7,
    IlyaSwordCards = 8,
    IlyaArmorCards = 9,
    IlyaShouldersCards = 10,
    IlyaBraceletsCards = 11,
    DobrynyaSwordCards = 12,
    DobrynyaArmorCards = 13,
    DobrynyaShouldersCards = 14,
    DobrynyaBraceletsCards = 15,
    BombCards = 16,
    PotionCards = 17,
    ChestCommon = 18,
    ChestUncommon = 19,
    ChestRare = 20,
    ChestEpic = 21,
    ChestLegendary = 22,
    PlayerLevel = 23,
    PlayerExperience = 24,
    DailyQuest = 25,
    WeeklyQuest = 26,
    StoryQuest = 27,
    CalendarQuest = 28,
    Scrolls = 29,
    BigRacingWheels = 30,
    DarkCrystals = 31,
    LotteryTickets = 32,
    HorseOnThroneFlowers = 33,
    BogatyrTournamentEmblems = 34,
    LookingForYouthApples = 35,
    TournamentRating = 36,
    StealGoldGamumuEmeralds = 37,
    LittleFancyKnyazBooks = 38,
    PupZemliStones = 39,
    // A zeroed value reads as Gold, so code that means "no currency" has to set this member
    // explicitly. It also occupies the number right after the last currency.
    Unknown = 40,
};

HALVO_ENUM(CurrencyType, Gold, Emerald, Herbage, Metal, AleshaSwordCards, AleshaArmorCards, AleshaShouldersCards,
           AleshaBraceletsCards, IlyaSwordCards, IlyaArmorCards, IlyaShouldersCards, IlyaBraceletsCards,
           DobrynyaSwordCards, DobrynyaArmorCards, DobrynyaShouldersCards, DobrynyaBraceletsCards, BombCards,
           PotionCards, ChestCommon, ChestUncommon, ChestRare, ChestEpic, ChestLegendary, PlayerLevel, PlayerExperience,
           DailyQuest, WeeklyQuest, StoryQuest, CalendarQuest, Scrolls, BigRacingWheels, DarkCrystals, LotteryTickets,
           HorseOnThroneFlowers, BogatyrTournamentEmblems, LookingForYouthApples, TournamentRating,
           StealGoldGamumuEmeralds, LittleFancyKnyazBooks, PupZemliStones, Unknown)

} // namespace Metagame
