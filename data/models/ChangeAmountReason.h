/*
 * Gives each cause of an inventory change a fixed number and a name. The set mixes gains, such as
 * EarnInMission, with costs, such as SpendInMission, and nothing in the enum marks which is which,
 * so the direction of a change has to come from its amount. Since analytics receives the member
 * name, renaming a member changes the reported reason even when its number stays the same.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

// Why an inventory count changed; carried by every change and reported to analytics by member name.
enum class ChangeAmountReason : std::int32_t {
    InitWhithZeroAmount = 0,
    TakeOnStart = 1,
    EarnInMission = 2,
    SpendInMission = 3,
    UpgradeEquipmentItem = 4,
    UpgradeProductionItem = 5,
    CreatePotionItem = 6,
    CreateBombItem = 7,
    OpenChestItems = 8,
    LevelUp = 9,
    Mining = 10,
    SpendForLevelUp = 11,
    ExchangeCurrencies = 12,
    FromDebugPanel = 13,
    BuyFreeChestInStore = 14,
    BuyChestInStore = 15,
    BuyIAPInStore = 16,
    InitialBonus = 17,
    RevertByAdvertisement = 18,
    AddByAdvertisement = 19,
    ResetQuestCurrencyCount = 20,
    TakePeriodicalQuest = 21,
    RefreshQuest = 22,
    StartResearch = 23,
    Researched = 24,
    BuySpeedup = 25,
    FixAmountCards = 26,
    UseInEvent = 27,
    FixBrokenSave = 28,
    FixTutorial = 29,
    GetChestByAdsOffer = 30,
    BuyOnMarket = 31,
    TakeDailyGift = 32,
    UpgradePlayerHelperItem = 33,
    EvolutionPlayerHelperItem = 34,
    LotteryPrize = 35,
    LotteryOneSpin = 36,
    LotteryTenSpin = 37,
    FixLotteryTicketsSave = 38,
    TakeTournamentReward = 39,
    ResetTournament = 40,
    UnlockItemOperation = 41,
    FarstStartOffer = 42,
    PrizeBogatiryOffer = 43,
    BonusEmiraldsChest = 44,
    // The number 45 is not used, so values and positions part here: this is the 46th member, at
    // position 45 when counting from 0, but its value is 46. Code that walks the reasons must not
    // treat the value as an index or assume that every number up to the highest one is a member.
    GlimwickPromoOffer = 46,
};

// Repeats every member in the enum's order, so a reason added above has to be added here too.
HALVO_ENUM(ChangeAmountReason, InitWhithZeroAmount, TakeOnStart, EarnInMission, SpendInMission, UpgradeEquipmentItem,
           UpgradeProductionItem, CreatePotionItem, CreateBombItem, OpenChestItems, LevelUp, Mining, SpendForLevelUp,
           ExchangeCurrencies, FromDebugPanel, BuyFreeChestInStore, BuyChestInStore, BuyIAPInStore, InitialBonus,
           RevertByAdvertisement, AddByAdvertisement, ResetQuestCurrencyCount, TakePeriodicalQuest, RefreshQuest,
           StartResearch, Researched, BuySpeedup, FixAmountCards, UseInEvent, FixBrokenSave, FixTutorial,
           GetChestByAdsOffer, BuyOnMarket, TakeDailyGift, UpgradePlayerHelperItem, EvolutionPlayerHelperItem,
           LotteryPrize, LotteryOneSpin, LotteryTenSpin, FixLotteryTicketsSave, TakeTournamentReward, ResetTournament,
           UnlockItemOperation, FarstStartOffer, PrizeBogatiryOffer, BonusEmiraldsChest, GlimwickPromoOffer)

} // namespace Metagame::MetagameTablesData::InventoryItems
