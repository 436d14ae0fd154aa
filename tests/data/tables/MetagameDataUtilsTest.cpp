/*
 * Checks the functions that map currencies, items, entities, buildings, heroes and events onto one
 * another, plus the speed-up prices and the stored-time rule. Most tests run a table of number
 * pairs through a function and, where the mapping has an inverse, back again. The numbers are
 * written out, so a renumbered enum value can show up here. In the item and entity columns 0
 * stands for no match.
 */
#include "data/tables/MetagameDataUtils.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Metagame::MetagameTablesData {
namespace {

using Utils = MetagameDataUtils;
using Events::GameEventType;

// Lets the tables use plain numbers, including out-of-range ones such as 99999, to reach the
// fallback answers.
template <typename Enum> Enum As(std::int32_t value) {
    return static_cast<Enum>(value);
}

// Walks currencies 0 to 39 without a gap. The way back must give the same currency, so no two may
// share an item. An item that isn't a currency, such as BombItem, answers Unknown.
TEST(MetagameDataUtilsTest, CurrencyAndItemTypesMapBothWays) {
    for (std::int32_t c = 0; c <= 39; ++c) {
        const ItemType item = Utils::GetItemTypeByCurrencyType(As<CurrencyType>(c));
        EXPECT_NE(item, ItemType::Unknown) << c;
        EXPECT_EQ(Utils::GetCurrencyTypeByItemType(item), As<CurrencyType>(c)) << c;
    }
    EXPECT_EQ(Utils::GetItemTypeByCurrencyType(CurrencyType::Unknown), ItemType::Unknown);
    EXPECT_EQ(Utils::GetItemTypeByCurrencyType(As<CurrencyType>(-1)), ItemType::Unknown);
    EXPECT_EQ(Utils::GetCurrencyTypeByItemType(ItemType::BombItem), CurrencyType::Unknown);
    EXPECT_EQ(Utils::GetCurrencyTypeByItemType(ItemType::Unknown), CurrencyType::Unknown);
}

// The round trip above would still pass if two currencies had swapped items, so this fixes the
// actual numbers.
TEST(MetagameDataUtilsTest, CurrencyItemsOfTheTable) {
    const std::pair<CurrencyType, std::int32_t> cases[] = {
        {CurrencyType::PotionCards, 22},          {CurrencyType::BombCards, 23},
        {CurrencyType::AleshaBraceletsCards, 13}, {CurrencyType::DobrynyaBraceletsCards, 21},
        {CurrencyType::ChestLegendary, 28},       {CurrencyType::PlayerExperience, 30},
        {CurrencyType::Scrolls, 10004},           {CurrencyType::BigRacingWheels, 10007},
        {CurrencyType::DarkCrystals, 11000},      {CurrencyType::LotteryTickets, 11001},
        {CurrencyType::TournamentRating, 11010},  {CurrencyType::StealGoldGamumuEmeralds, 10011},
        {CurrencyType::PupZemliStones, 11013},
    };
    for (const auto& [currency, item] : cases) {
        EXPECT_EQ(Utils::GetItemTypeByCurrencyType(currency), As<ItemType>(item)) << static_cast<int>(currency);
    }
}

// Cards 10, 11 and 12 lead to equipment 33, 34 and 35, while 13, a bracelets card, leads to 0. The
// same pattern of three and a gap repeats from 14 and from 18. Potion and bomb cards, 22 and 23,
// lead to 31 and 32.
TEST(MetagameDataUtilsTest, CardCurrenciesUpgradeTheirEquipment) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {10, 33}, {11, 34}, {12, 35}, {13, 0}, {14, 36}, {15, 37}, {16, 38}, {17, 0},
        {18, 39}, {19, 40}, {20, 41}, {21, 0}, {22, 31}, {23, 32}, {1, 0},   {33, 0},
    };
    for (const auto& [card, equipment] : cases) {
        EXPECT_EQ(Utils::GetEquipmentItemTypeByCurrencyType(As<ItemType>(card)), As<ItemType>(equipment)) << card;
        // Several cards share the answer 0, so there is no single card to go back to.
        if (equipment != 0) {
            EXPECT_EQ(Utils::GetCurrencyItemTypeByEquipmentItemType(As<ItemType>(equipment)), As<ItemType>(card));
        }
    }
    EXPECT_EQ(Utils::GetCurrencyItemTypeByEquipmentItemType(ItemType::CurrencyGold), ItemType::Unknown);
}

// Equipment comes in threes: 33 to 35 for Alesha, 36 to 38 for Ilya, 39 to 41 for Dobrynya. A slot
// without an item, such as Wrist for Alesha, gives 0, and so does a hero of All or Unknown.
TEST(MetagameDataUtilsTest, HeroesAndSlotsGiveEquipmentItems) {
    struct Case {
        HeroType hero;
        EquipmentType slot;
        std::int32_t item;
    };
    const Case cases[] = {
        {HeroType::Alesha, EquipmentType::Weapon, 33},    {HeroType::Alesha, EquipmentType::Scapular, 35},
        {HeroType::Dobrynya, EquipmentType::Cuirass, 40}, {HeroType::Ilya, EquipmentType::Weapon, 36},
        {HeroType::Alesha, EquipmentType::Wrist, 0},      {HeroType::Ilya, EquipmentType::Boots, 0},
        {HeroType::All, EquipmentType::Weapon, 0},        {HeroType::Unknown, EquipmentType::Cuirass, 0},
    };
    for (const Case& c : cases) {
        const ItemType item = Utils::GetItemTypeByHeroTypeAndEquipmentType(c.hero, c.slot);
        EXPECT_EQ(item, As<ItemType>(c.item)) << static_cast<int>(c.hero) << "/" << static_cast<int>(c.slot);
        if (c.item != 0) {
            EXPECT_EQ(Utils::GetEquipmentTypeByItemType(item), c.slot);
            EXPECT_EQ(Utils::GetHeroTypeByItemType(item), c.hero);
        }
    }
    EXPECT_EQ(Utils::GetEquipmentTypeByItemType(ItemType::BombItem), EquipmentType::Unknown);
}

// All and Unknown are different answers: 31, 32 and 11002 are shared by the heroes, while gold (1)
// and 42, just past the equipment, belong to none.
TEST(MetagameDataUtilsTest, ItemsBelongToHeroes) {
    const std::pair<std::int32_t, HeroType> cases[] = {
        {31, HeroType::All},  {32, HeroType::All},      {11002, HeroType::All}, {34, HeroType::Alesha},
        {38, HeroType::Ilya}, {39, HeroType::Dobrynya}, {1, HeroType::Unknown}, {42, HeroType::Unknown},
    };
    for (const auto& [item, hero] : cases) {
        EXPECT_EQ(Utils::GetHeroTypeByItemType(As<ItemType>(item)), hero) << item;
    }
}

// All is no wildcard for the items shown: a potion belongs to All and doesn't apply to Alesha, and
// gold, which belongs to Unknown, applies to Unknown but not to All.
TEST(MetagameDataUtilsTest, NeedApplyItem) {
    struct Case {
        ItemType item;
        HeroType hero;
        bool applies;
    };
    const Case cases[] = {
        {ItemType::PotionItem, HeroType::Alesha, false},        {ItemType::PotionItem, HeroType::All, true},
        {ItemType::CurrencyGold, HeroType::Unknown, true},      {ItemType::CurrencyGold, HeroType::All, false},
        {ItemType::IlyaArmorItem, HeroType::Ilya, true},        {ItemType::IlyaArmorItem, HeroType::Dobrynya, false},
        {ItemType::PlayerHelperItem, HeroType::Dobrynya, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::NeedApplyItem(c.item, c.hero), c.applies)
            << static_cast<int>(c.item) << "/" << static_cast<int>(c.hero);
    }
}

// Consumable means neither building nor equipment, so 0 and 99999 count as consumable too. A
// caller that needs a real item has to rule those out itself.
TEST(MetagameDataUtilsTest, BuildingsEquipmentAndConsumables) {
    struct Case {
        std::int32_t item;
        bool building;
        bool equipment;
    };
    const Case cases[] = {
        {0, false, false}, {5, true, false},   {9, true, false},     {10, false, false},   {33, false, true},
        {41, false, true}, {42, false, false}, {10006, true, false}, {11012, true, false}, {99999, false, false},
    };
    for (const Case& c : cases) {
        const ItemType type = As<ItemType>(c.item);
        EXPECT_EQ(Utils::IsBuilding(type), c.building) << c.item;
        EXPECT_EQ(Utils::IsEquipment(type), c.equipment) << c.item;
        EXPECT_EQ(Utils::IsConsumable(type), !c.building && !c.equipment) << c.item;
    }
}

// The equipment pairs shift by 28 (5 to 33, 13 to 41), but 2 and 3 jump to 10006 and 11012 and 4
// drops back to 7, so no single offset covers the enum.
TEST(MetagameDataUtilsTest, UpgradableItemsMapToItemTypes) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 5}, {1, 6}, {2, 10006}, {3, 11012}, {4, 7}, {5, 33}, {9, 37}, {13, 41}, {14, 0}, {-1, 0},
    };
    for (const auto& [upgradable, item] : cases) {
        EXPECT_EQ(Utils::GetItemTypeByUpgradableItemType(As<UpgradableItemType>(upgradable)), As<ItemType>(item))
            << upgradable;
    }
    // Mapped by name: renaming an item type must not leave an upgradable item behind.
    for (const auto& [upgradable, name] : Runtime::EnumMembers<UpgradableItemType>()) {
        // Runs over the enum's own members, so a new upgradable item without a mapping fails here
        // even if the table above isn't extended.
        EXPECT_EQ(Runtime::EnumName(Utils::GetItemTypeByUpgradableItemType(upgradable)), name);
    }
}

// Numbers agree for 1 and 4 but part ways later: item 29 is entity 10, and 10004 is 11008. The
// daily quest currency exists in both enums and still maps neither way.
TEST(MetagameDataUtilsTest, CurrencyItemsAndEntitiesMapBothWays) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 1},         {4, 4},         {29, 10},       {30, 15},       {10004, 11008}, {10007, 11010},
        {10008, 11022}, {10012, 11026}, {11013, 11027}, {11000, 11500}, {11001, 11501}, {11010, 12003},
    };
    for (const auto& [item, entity] : cases) {
        EXPECT_EQ(Utils::GetEntityTypeByItemType(As<ItemType>(item)), As<EntityType>(entity)) << item;
        EXPECT_EQ(Utils::GetItemTypeByEntityType(As<EntityType>(entity)), As<ItemType>(item)) << entity;
    }
    EXPECT_EQ(Utils::GetEntityTypeByItemType(ItemType::CurrencyDailyQuest), EntityType::Unknown);
    EXPECT_EQ(Utils::GetItemTypeByEntityType(EntityType::CurrencyDailyQuest), ItemType::Unknown);
}

// Storage answers itself as its unlock entity, while the other four mapped buildings have a
// separate one. Smithy, Chest and Shop give Unknown in all three columns, as does 99.
TEST(MetagameDataUtilsTest, BuildingsMapToEntitiesAndItems) {
    struct Case {
        BuildingType building;
        EntityType entity;
        ItemType item;
        EntityType unlock;
    };
    const Case cases[] = {
        {BuildingType::Storage, EntityType::Storage, ItemType::StorageBuilding, EntityType::Storage},
        {BuildingType::Ferma, EntityType::Ferma, ItemType::HerbageBuilding, EntityType::FermaUnlock},
        {BuildingType::Mine, EntityType::Mine, ItemType::MetalBuilding, EntityType::MiningUnlock},
        {BuildingType::Quarry, EntityType::Quarry, ItemType::GemsBuilding, EntityType::QuarryUnlock},
        {BuildingType::Library, EntityType::Library, ItemType::LibraryBuilding, EntityType::LibraryUnlock},
        {BuildingType::Smithy, EntityType::Unknown, ItemType::Unknown, EntityType::Unknown},
        {BuildingType::Chest, EntityType::Unknown, ItemType::Unknown, EntityType::Unknown},
        {BuildingType::Shop, EntityType::Unknown, ItemType::Unknown, EntityType::Unknown},
        {BuildingType::Unknown, EntityType::Unknown, ItemType::Unknown, EntityType::Unknown},
        {static_cast<BuildingType>(99), EntityType::Unknown, ItemType::Unknown, EntityType::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetEntityType(c.building), c.entity) << static_cast<int>(c.building);
        EXPECT_EQ(Utils::GetItemTypeByBuildingType(c.building), c.item) << static_cast<int>(c.building);
        EXPECT_EQ(Utils::GetUnlockEntityTypeByBuildingType(c.building), c.unlock) << static_cast<int>(c.building);
        if (c.entity != EntityType::Unknown) {
            EXPECT_EQ(Utils::GetBuildingType(c.entity), c.building);
        }
    }
    // The way back doesn't accept unlock entities, so FermaUnlock doesn't lead to Ferma.
    for (const EntityType other :
         {EntityType::FermaUnlock, EntityType::SmithyUnlock, EntityType::Unknown, static_cast<EntityType>(-1)}) {
        EXPECT_EQ(Utils::GetBuildingType(other), BuildingType::Unknown) << static_cast<int>(other);
    }
}

// Slots 0 to 3 are entities 11 to 14. Store places lie in three runs with gaps: 0 to 7 start at
// 26, 20 to 24 at 34 and 40 to 45 at 11016. The cases sit on the ends of each run and just past
// it, where an off-by-one would show.
TEST(MetagameDataUtilsTest, SlotsAndStorePlacesMapToEntities) {
    const std::pair<std::int32_t, std::int32_t> slots[] = {{0, 11}, {3, 14}, {4, 0}, {-1, 0}};
    for (const auto& [index, entity] : slots) {
        EXPECT_EQ(Utils::GetEntityTypeByChestSlotIndex(index), As<EntityType>(entity)) << index;
    }
    const std::pair<std::int32_t, std::int32_t> places[] = {
        {0, 26}, {7, 33}, {8, 0}, {20, 34}, {24, 38}, {25, 0}, {40, 11016}, {45, 11021}, {46, 0}, {-1, 0},
    };
    for (const auto& [place, entity] : places) {
        EXPECT_EQ(Utils::GetEntityTypeByStorePositionType(As<StorePositionType>(place)), As<EntityType>(entity))
            << place;
    }
}

// An event without a currency gives entity 0, but a mission without an event gives 7, because 0 is
// a real event that mission 2 leads to. Missions 3 to 5 give events 1 to 3, and 14 to 16 give 4 to
// 6.
TEST(MetagameDataUtilsTest, EventsMapToCurrenciesAndMissions) {
    const std::pair<std::int32_t, std::int32_t> currencies[] = {{0, 11010}, {1, 11022}, {5, 11026}, {6, 11027}, {7, 0}};
    for (const auto& [event, entity] : currencies) {
        EXPECT_EQ(Utils::GetCurrencyEntityTypeByGameEventType(As<GameEventType>(event)), As<EntityType>(entity))
            << event;
    }
    const std::pair<std::int32_t, std::int32_t> missions[] = {
        {0, 7}, {1, 7}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 7}, {13, 7}, {14, 4}, {15, 5}, {16, 6}, {17, 7},
    };
    for (const auto& [mission, event] : missions) {
        EXPECT_EQ(Utils::GetGameEventTypeByMissionType(As<MissionType>(mission)), As<GameEventType>(event)) << mission;
    }
}

// Minutes times price is rounded to whole emeralds: 3 times 0.5 is 1.5, so 1 or 2, and 0.75 is
// free when floored but costs 1 when rounded up. Negative time is free, and a product too large
// for 32 bits stops at 2147483647.
TEST(MetagameDataUtilsTest, SpeedUpPricesRoundAndBelowOneAreFree) {
    struct Case {
        float minutes;
        float pricePerMinute;
        std::int32_t floor; // 0: free
        std::int32_t ceiling;
    };
    const Case cases[] = {
        {0.5f, 1.5f, 0, 1}, {10.0f, 2.5f, 25, 25}, {3.0f, 0.5f, 1, 2},
        {0.0f, 5.0f, 0, 0}, {-2.0f, 1.0f, 0, 0},   {1e30f, 1e9f, 2147483647, 2147483647},
    };
    // Free is expected as an empty Price and not as an entry of zero emeralds.
    const auto emeralds = [](std::int32_t n) {
        return n == 0 ? Price() : Price(PriceCurrency(CurrencyType::Emerald, n));
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetSpeedUpFloorPrice(c.minutes, c.pricePerMinute), emeralds(c.floor)) << c.minutes;
        EXPECT_EQ(Utils::GetSpeedUpCeilingPrice(c.minutes, c.pricePerMinute), emeralds(c.ceiling)) << c.minutes;
    }
}

// The later of the given and the stored time is returned and written back through saved, so a
// clock set back can't pull the stored time with it. A stored 0 gives way to the given time.
TEST(MetagameDataUtilsTest, StoredTimeOnlyMovesForward) {
    const Runtime::DateTime earlier(2024, 3, 1, Runtime::DateTimeKind::Utc);
    const Runtime::DateTime later(2024, 3, 2, Runtime::DateTimeKind::Utc);
    std::int64_t saved = later.ToBinary();
    EXPECT_EQ(Utils::TakeNearDateTime(earlier, saved), later);
    EXPECT_EQ(saved, later.ToBinary());

    saved = earlier.ToBinary();
    EXPECT_EQ(Utils::TakeNearDateTime(later, saved), later);
    EXPECT_EQ(saved, later.ToBinary());

    saved = 0;
    EXPECT_EQ(Utils::TakeNearDateTime(earlier, saved), earlier);
    EXPECT_EQ(saved, earlier.ToBinary());
}

// A value that can't be decoded must neither win as the later time nor stop the call; it is
// overwritten, so the next read finds a valid one.
TEST(MetagameDataUtilsTest, UnreadableStoredTimeIsReplaced) {
    const Runtime::DateTime now(2024, 3, 1, Runtime::DateTimeKind::Utc);
    std::int64_t saved = (std::int64_t{1} << 62) - 1; // ticks beyond the last valid date
    EXPECT_EQ(Utils::TakeNearDateTime(now, saved), now);
    EXPECT_EQ(saved, now.ToBinary());
}

} // namespace
} // namespace Metagame::MetagameTablesData
