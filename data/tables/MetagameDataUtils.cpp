/*
 * Translates between the game's identifier enums and turns speed-up times into emerald prices. A
 * lookup works in one of four ways: a scan of a constant pair table in either direction, a match
 * by enumerator name, arithmetic on enum numbers, or a switch. Item types are the hub: a currency
 * leads to its item, and from there to an entity or to the equipment its cards upgrade. The
 * arithmetic relies on the numeric order of enumerators, so reordering an enum can change results
 * here without a compile error. Nothing is kept between calls.
 */
#include "data/tables/MetagameDataUtils.h"

#include "data/models/SavedDateTime.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace Metagame::MetagameTablesData {
namespace {

// One table row. The array sizes below are written by hand: a row too many fails to compile, while
// a size too large leaves zero-valued rows at the end that a lookup could match.
template <typename From, typename To> using Mapping = std::pair<From, To>;

// Each currency and the catalogue item type that holds it.
constexpr std::array<Mapping<CurrencyType, ItemType>, 40> CurrencyItems{{
    {CurrencyType::Gold, ItemType::CurrencyGold},
    {CurrencyType::Emerald, ItemType::CurrencyEmerald},
    {CurrencyType::Herbage, ItemType::CurrencyHerbage},
    {CurrencyType::Metal, ItemType::CurrencyMetal},
    {CurrencyType::AleshaSwordCards, ItemType::CurrencyAleshaSwordCards},
    {CurrencyType::AleshaArmorCards, ItemType::CurrencyAleshaArmorCards},
    {CurrencyType::AleshaShouldersCards, ItemType::CurrencyAleshaShouldersCards},
    {CurrencyType::AleshaBraceletsCards, ItemType::CurrencyAleshaBraceletsCards},
    {CurrencyType::IlyaSwordCards, ItemType::CurrencyIlyaSwordCards},
    {CurrencyType::IlyaArmorCards, ItemType::CurrencyIlyaArmorCards},
    {CurrencyType::IlyaShouldersCards, ItemType::CurrencyIlyaShouldersCards},
    {CurrencyType::IlyaBraceletsCards, ItemType::CurrencyIlyaBraceletsCards},
    {CurrencyType::DobrynyaSwordCards, ItemType::CurrencyDobrynyaSwordCards},
    {CurrencyType::DobrynyaArmorCards, ItemType::CurrencyDobrynyaArmorCards},
    {CurrencyType::DobrynyaShouldersCards, ItemType::CurrencyDobrynyaShouldersCards},
    {CurrencyType::DobrynyaBraceletsCards, ItemType::CurrencyDobrynyaBraceletsCards},
    {CurrencyType::BombCards, ItemType::CurrencyBombCards},
    {CurrencyType::PotionCards, ItemType::CurrencyPotionCards},
    {CurrencyType::ChestCommon, ItemType::CurrencyCommonChest},
    {CurrencyType::ChestUncommon, ItemType::CurrencyUncommonChest},
    {CurrencyType::ChestRare, ItemType::CurrencyRareChest},
    {CurrencyType::ChestEpic, ItemType::CurrencyEpicChest},
    {CurrencyType::ChestLegendary, ItemType::CurrencyLegendaryChest},
    {CurrencyType::PlayerLevel, ItemType::CurrencyPlayerLevel},
    {CurrencyType::PlayerExperience, ItemType::CurrencyPlayerExperience},
    {CurrencyType::DailyQuest, ItemType::CurrencyDailyQuest},
    {CurrencyType::WeeklyQuest, ItemType::CurrencyWeeklyQuest},
    {CurrencyType::StoryQuest, ItemType::CurrencyStoryQuest},
    {CurrencyType::CalendarQuest, ItemType::CurrencyCalendarQuest},
    {CurrencyType::Scrolls, ItemType::CurrencyScrolls},
    {CurrencyType::BigRacingWheels, ItemType::CurrencyBigRacingWheels},
    {CurrencyType::DarkCrystals, ItemType::CurrencyDarkCrystals},
    {CurrencyType::LotteryTickets, ItemType::CurrencyLotteryTickets},
    {CurrencyType::HorseOnThroneFlowers, ItemType::CurrencyHorseOnThroneFlowers},
    {CurrencyType::BogatyrTournamentEmblems, ItemType::CurrencyBogatyrTournamentEmblems},
    {CurrencyType::LookingForYouthApples, ItemType::CurrencyLookingForYouthApples},
    {CurrencyType::TournamentRating, ItemType::CurrencyTournamentRating},
    {CurrencyType::StealGoldGamumuEmeralds, ItemType::CurrencyStealGoldGamumuEmiralds},
    {CurrencyType::LittleFancyKnyazBooks, ItemType::CurrencyLittleFancyKnyazBooks},
    {CurrencyType::PupZemliStones, ItemType::CurrencyPupZemliStones},
}};

// Each card currency item and the equipment or consumable it upgrades.
constexpr std::array<Mapping<ItemType, ItemType>, 11> CardEquipment{{
    {ItemType::CurrencyAleshaSwordCards, ItemType::AleshaWeaponItem},
    {ItemType::CurrencyAleshaArmorCards, ItemType::AleshaArmorItem},
    {ItemType::CurrencyAleshaShouldersCards, ItemType::AleshaShouldersItem},
    {ItemType::CurrencyIlyaSwordCards, ItemType::IlyaWeaponItem},
    {ItemType::CurrencyIlyaArmorCards, ItemType::IlyaArmorItem},
    {ItemType::CurrencyIlyaShouldersCards, ItemType::IlyaShouldersItem},
    {ItemType::CurrencyDobrynyaSwordCards, ItemType::DobrynyaWeaponItem},
    {ItemType::CurrencyDobrynyaArmorCards, ItemType::DobrynyaArmorItem},
    {ItemType::CurrencyDobrynyaShouldersCards, ItemType::DobrynyaShouldersItem},
    {ItemType::CurrencyPotionCards, ItemType::PotionItem},
    {ItemType::CurrencyBombCards, ItemType::BombItem},
}};

// Each currency item that the metagame screens show and its entity.
constexpr std::array<Mapping<ItemType, EntityType>, 17> ItemEntities{{
    {ItemType::CurrencyGold, EntityType::CurrencyGold},
    {ItemType::CurrencyEmerald, EntityType::CurrencyEmerald},
    {ItemType::CurrencyHerbage, EntityType::CurrencyHerbage},
    {ItemType::CurrencyMetal, EntityType::CurrencyMetal},
    {ItemType::CurrencyPlayerLevel, EntityType::PlayerLevel},
    {ItemType::CurrencyPlayerExperience, EntityType::PlayerExperience},
    {ItemType::CurrencyScrolls, EntityType::CurrencyScrolls},
    {ItemType::CurrencyBigRacingWheels, EntityType::CurrencyBigRacingWheels},
    {ItemType::CurrencyHorseOnThroneFlowers, EntityType::CurrencyHorseOnThroneFlowers},
    {ItemType::CurrencyBogatyrTournamentEmblems, EntityType::CurrencyBogatyrTournamentEmblem},
    {ItemType::CurrencyLookingForYouthApples, EntityType::CurrencyLookingForYouthApple},
    {ItemType::CurrencyStealGoldGamumuEmiralds, EntityType::CurrencyStealGoldGamumuEmirald},
    {ItemType::CurrencyLittleFancyKnyazBooks, EntityType::CurrencyLittleFancyKnyazBook},
    {ItemType::CurrencyPupZemliStones, EntityType::CurrencyPupZemliStones},
    {ItemType::CurrencyDarkCrystals, EntityType::CurrencyDarkCrystals},
    {ItemType::CurrencyLotteryTickets, EntityType::CurrencyLotteryTikets},
    {ItemType::CurrencyTournamentRating, EntityType::CurrencyTournamentRating},
}};

// Linear scan from the left column to the right. The first match wins, so a second row with the
// same key would be unreachable from this side.
template <typename From, typename To, std::size_t N>
To Forward(const std::array<Mapping<From, To>, N>& table, From from, To fallback) {
    for (const auto& [key, value] : table) {
        if (key == from) {
            return value;
        }
    }
    return fallback;
}

// The same scan from right to left, which lets one table serve both directions. This inverts
// Forward only while no two rows share a right-hand value; with a duplicate, the earlier row's key
// is returned.
template <typename From, typename To, std::size_t N>
From Backward(const std::array<Mapping<From, To>, N>& table, To to, From fallback) {
    for (const auto& [key, value] : table) {
        if (value == to) {
            return key;
        }
    }
    return fallback;
}

// The member of To with the name of `from`; the fallback when To has none.
template <typename To, typename From> To SameName(From from, To fallback) {
    // The link between the two enums is the spelling of the enumerators, not their numbers.
    // Renaming one on a single side still compiles, but the lookup then ends in the fallback. A
    // number without an enumerator has no name and takes the fallback too.
    const std::optional<std::string_view> name = Runtime::FindEnumName(from);
    return name ? Runtime::EnumParse<To>(*name).value_or(fallback) : fallback;
}

// Gives the number behind an enumerator, for the range checks and offsets below.
template <typename Enum> constexpr std::int32_t Value(Enum value) {
    return static_cast<std::int32_t>(value);
}

// Both ends are included. The test is purely numeric, so an enumerator inserted between first and
// last becomes part of the range.
bool InRange(ItemType type, ItemType first, ItemType last) {
    return Value(type) >= Value(first) && Value(type) <= Value(last);
}

// The rounded product as a price in emeralds: below one is free. NaN is free and products beyond the integer range
// cost the most an amount can hold, rather than wrapping round to a free or negative price.
Price EmeraldPrice(float rounded) {
    // Written as a negation because NaN fails every ordered comparison: `rounded < 1.0f` would be
    // false for NaN and let it through to the cast.
    if (!(rounded >= 1.0f)) {
        return Price();
    }
    constexpr float limit = 2147483648.0f; // 2^31, the first float beyond int32
    // The limit is tested before the cast because converting a float outside the int32 range is
    // undefined behaviour. The largest float below the limit is 2147483520, which still converts
    // exactly.
    const std::int32_t amount =
        rounded >= limit ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(rounded);
    return Price(PriceCurrency(CurrencyType::Emerald, amount));
}

} // namespace

ItemType MetagameDataUtils::GetItemTypeByCurrencyType(CurrencyType currencyType) {
    return Forward(CurrencyItems, currencyType, ItemType::Unknown);
}

CurrencyType MetagameDataUtils::GetCurrencyTypeByItemType(ItemType cardItemType) {
    return Backward(CurrencyItems, cardItemType, CurrencyType::Unknown);
}

// Continues from GetItemTypeByCurrencyType: AleshaSwordCards gives CurrencyAleshaSwordCards there,
// which gives AleshaWeaponItem here. Gold stops at this step with Unknown, as it has no row in the
// card table.
ItemType MetagameDataUtils::GetEquipmentItemTypeByCurrencyType(ItemType cardItemType) {
    return Forward(CardEquipment, cardItemType, ItemType::Unknown);
}

ItemType MetagameDataUtils::GetCurrencyItemTypeByEquipmentItemType(ItemType equipmetItemType) {
    return Backward(CardEquipment, equipmetItemType, ItemType::Unknown);
}

// Resolved by name, so a new upgradable type needs an item type spelled the same way rather than a
// table row.
ItemType MetagameDataUtils::GetItemTypeByUpgradableItemType(UpgradableItemType itemType) {
    return SameName(itemType, ItemType::Unknown);
}

ItemType MetagameDataUtils::GetItemTypeByHeroTypeAndEquipmentType(HeroType heroType, EquipmentType equipmentType) {
    const std::int32_t slot = Value(equipmentType);
    // The slot is added to a base number below, so a value outside the three slots would land on
    // some unrelated item type instead of failing.
    if (slot < Value(EquipmentType::Weapon) || slot > Value(EquipmentType::Scapular)) {
        return ItemType::Unknown;
    }
    // Each hero's items must be numbered in slot order, starting at the weapon, with
    // EquipmentType::Weapon being 0. Slot 0 then yields the weapon itself and slot 2 the shoulders
    // item.
    switch (heroType) {
    case HeroType::Alesha:
        return static_cast<ItemType>(Value(ItemType::AleshaWeaponItem) + slot);
    case HeroType::Dobrynya:
        return static_cast<ItemType>(Value(ItemType::DobrynyaWeaponItem) + slot);
    case HeroType::Ilya:
        return static_cast<ItemType>(Value(ItemType::IlyaWeaponItem) + slot);
    // HeroType::All and HeroType::Unknown end here, since neither has equipment of its own.
    default:
        return ItemType::Unknown;
    }
}

EquipmentType MetagameDataUtils::GetEquipmentTypeByItemType(ItemType itemType) {
    // Must come before the arithmetic: the remainder of any other item type would still look like
    // a valid slot or be negative.
    if (!IsEquipment(itemType)) {
        return EquipmentType::Unknown;
    }
    // Reverses the slot addition above, whichever hero owns the item. It needs the heroes' runs to
    // follow one another without gaps, three items each: the second item of the second run is at
    // offset 4, and 4 % 3 gives slot 1.
    return static_cast<EquipmentType>((Value(itemType) - Value(ItemType::AleshaWeaponItem)) % 3);
}

HeroType MetagameDataUtils::GetHeroTypeByItemType(ItemType itemType) {
    // These three belong to no single hero and lie outside the hero ranges tested below, so they
    // are matched one by one.
    if (itemType == ItemType::PotionItem || itemType == ItemType::BombItem || itemType == ItemType::PlayerHelperItem) {
        return HeroType::All;
    }
    if (InRange(itemType, ItemType::AleshaWeaponItem, ItemType::AleshaShouldersItem)) {
        return HeroType::Alesha;
    }
    if (InRange(itemType, ItemType::IlyaWeaponItem, ItemType::IlyaShouldersItem)) {
        return HeroType::Ilya;
    }
    if (InRange(itemType, ItemType::DobrynyaWeaponItem, ItemType::DobrynyaShouldersItem)) {
        return HeroType::Dobrynya;
    }
    return HeroType::Unknown;
}

bool MetagameDataUtils::NeedApplyItem(ItemType itemType, HeroType heroType) {
    // Tested first because the helper applies whatever hero is asked for, while the exact
    // comparison below would accept it for HeroType::All only.
    if (itemType == ItemType::PlayerHelperItem) {
        return true;
    }
    return GetHeroTypeByItemType(itemType) == heroType;
}

bool MetagameDataUtils::IsBuilding(ItemType type) {
    // The last two buildings are compared separately because the range does not cover them. A new
    // building numbered outside it needs its own test here, or IsConsumable will report it as a
    // consumable.
    return InRange(type, ItemType::HerbageBuilding, ItemType::MetalStorageBuilding) || type == ItemType::GemsBuilding ||
           type == ItemType::LibraryBuilding;
}

bool MetagameDataUtils::IsEquipment(ItemType type) {
    // Spans the runs of all three heroes, from the first one's weapon to the last one's shoulders
    // item. GetEquipmentTypeByItemType uses this as its guard, so both depend on the same
    // numbering.
    return InRange(type, ItemType::AleshaWeaponItem, ItemType::DobrynyaShouldersItem);
}

bool MetagameDataUtils::IsConsumable(ItemType type) {
    return !IsBuilding(type) && !IsEquipment(type);
}

EntityType MetagameDataUtils::GetEntityTypeByItemType(ItemType itemType) {
    // Fewer items have an entity than have a currency: the chest, quest and card currencies have
    // an item type but no row here, so they give Unknown.
    return Forward(ItemEntities, itemType, EntityType::Unknown);
}

ItemType MetagameDataUtils::GetItemTypeByEntityType(EntityType entityType) {
    return Backward(ItemEntities, entityType, ItemType::Unknown);
}

EntityType MetagameDataUtils::GetEntityType(BuildingType buildingType) {
    return SameName(buildingType, EntityType::Unknown);
}

ItemType MetagameDataUtils::GetItemTypeByBuildingType(BuildingType buildingType) {
    // Spelled out because the names differ between the enums, as with Ferma and HerbageBuilding,
    // so a lookup by name would not find them.
    switch (buildingType) {
    case BuildingType::Storage:
        return ItemType::StorageBuilding;
    case BuildingType::Ferma:
        return ItemType::HerbageBuilding;
    case BuildingType::Mine:
        return ItemType::MetalBuilding;
    case BuildingType::Quarry:
        return ItemType::GemsBuilding;
    case BuildingType::Library:
        return ItemType::LibraryBuilding;
    default:
        return ItemType::Unknown;
    }
}

EntityType MetagameDataUtils::GetUnlockEntityTypeByBuildingType(BuildingType buildingType) {
    // Irregular names again: Mine pairs with MiningUnlock, so the unlock entity cannot be built
    // from the building's name.
    switch (buildingType) {
    case BuildingType::Storage:
        return EntityType::Storage; // the storage has no unlock entity of its own
    case BuildingType::Ferma:
        return EntityType::FermaUnlock;
    case BuildingType::Mine:
        return EntityType::MiningUnlock;
    case BuildingType::Quarry:
        return EntityType::QuarryUnlock;
    case BuildingType::Library:
        return EntityType::LibraryUnlock;
    default:
        return EntityType::Unknown;
    }
}

BuildingType MetagameDataUtils::GetBuildingType(EntityType entityType) {
    return SameName(entityType, BuildingType::Unknown);
}

EntityType MetagameDataUtils::GetEntityTypeByChestSlotIndex(std::int32_t index) {
    // The index counts from zero while the entity names count from one: index 0 is ChestSlot_1 and
    // index 3 the fourth slot, provided the four are numbered in a row.
    if (index < 0 || index > 3) {
        return EntityType::Unknown;
    }
    return static_cast<EntityType>(Value(EntityType::ChestSlot_1) + index);
}

EntityType MetagameDataUtils::GetEntityTypeByStorePositionType(StorePositionType storePositionType) {
    // Each run of store places maps onto a run of entities in the same order.
    struct Run {
        StorePositionType first;
        StorePositionType last;
        EntityType firstEntity;
    };
    // The length of a run is set by its store places alone. Extending one therefore needs as many
    // consecutive entities after firstEntity, otherwise the offset runs into whatever entity is
    // numbered next.
    constexpr std::array<Run, 3> runs{{
        {StorePositionType::Stash_place_1, StorePositionType::Stash_place_8, EntityType::StoreStashPlace_1},
        {StorePositionType::Jeweler_place_1, StorePositionType::Jeweler_place_5, EntityType::StoreJewelryPlace_1},
        {StorePositionType::Market_place_1, StorePositionType::Market_place_6, EntityType::StoreMarketPlace_1},
    }};
    const std::int32_t value = Value(storePositionType);
    for (const Run& run : runs) {
        if (value >= Value(run.first) && value <= Value(run.last)) {
            // Jeweler_place_3, for example, is 2 past the first jeweler place, so the result is
            // the entity 2 past StoreJewelryPlace_1.
            return static_cast<EntityType>(Value(run.firstEntity) + value - Value(run.first));
        }
    }
    return EntityType::Unknown;
}

EntityType MetagameDataUtils::GetCurrencyEntityTypeByGameEventType(Events::GameEventType gameEventType) {
    // Can be chained after GetGameEventTypeByMissionType: BigRacingEvent gives BigRacing, which
    // gives CurrencyBigRacingWheels. A mission without an event arrives as EventsCount and falls
    // to the default.
    switch (gameEventType) {
    case Events::GameEventType::BigRacing:
        return EntityType::CurrencyBigRacingWheels;
    case Events::GameEventType::HorseOnThrone:
        return EntityType::CurrencyHorseOnThroneFlowers;
    case Events::GameEventType::BogatyrTournament:
        return EntityType::CurrencyBogatyrTournamentEmblem;
    case Events::GameEventType::LookingForYouth:
        return EntityType::CurrencyLookingForYouthApple;
    case Events::GameEventType::StealGoldGamumu:
        return EntityType::CurrencyStealGoldGamumuEmirald;
    case Events::GameEventType::LittleFancyKnyaz:
        return EntityType::CurrencyLittleFancyKnyazBook;
    case Events::GameEventType::PupZemli:
        return EntityType::CurrencyPupZemliStones;
    default:
        return EntityType::Unknown;
    }
}

Events::GameEventType MetagameDataUtils::GetGameEventTypeByMissionType(MissionType missionType) {
    switch (missionType) {
    case MissionType::BigRacingEvent:
        return Events::GameEventType::BigRacing;
    case MissionType::HorseOnThroneEvent:
        return Events::GameEventType::HorseOnThrone;
    case MissionType::BogatyrTournament:
        return Events::GameEventType::BogatyrTournament;
    case MissionType::LookingForYouth:
        return Events::GameEventType::LookingForYouth;
    case MissionType::StaelGoldGamumu:
        return Events::GameEventType::StealGoldGamumu;
    case MissionType::LittleFancyKnyaz:
        return Events::GameEventType::LittleFancyKnyaz;
    case MissionType::PupZemli:
        return Events::GameEventType::PupZemli;
    // Missions that belong to no event end here, so callers should compare with EventsCount before
    // using the result as a real event.
    default:
        return Events::GameEventType::EventsCount;
    }
}

Price MetagameDataUtils::GetSpeedUpFloorPrice(float minutes, float pricePerMinute) {
    // Storing the product in a float drops any extra precision before it is rounded. With 2.5
    // minutes at 0.5 the product is 1.25 and the price 1 emerald; at 0.3 it is 0.75, which rounds
    // down to 0 and is free.
    const float product = minutes * pricePerMinute;
    return EmeraldPrice(std::floor(product));
}

Price MetagameDataUtils::GetSpeedUpCeilingPrice(float minutes, float pricePerMinute) {
    // Rounding up makes any positive product cost at least 1 emerald: 0.75 becomes 1 and 1.25
    // becomes 2. The float matters more here, since 10 times 0.1f is slightly above 1 before it is
    // rounded to float, and ceil would make that 2.
    const float product = minutes * pricePerMinute;
    return EmeraldPrice(std::ceil(product));
}

Runtime::DateTime MetagameDataUtils::TakeNearDateTime(Runtime::DateTime dateTime, std::int64_t& saveTime) {
    // saveTime is the caller's own variable, so a later time is written straight back to it and
    // needs no separate store.
    return TakeLaterDateTime(dateTime, saveTime);
}

} // namespace Metagame::MetagameTablesData
