#pragma once

#include "data/models/BuildingType.h"
#include "data/models/CurrencyType.h"
#include "data/models/EntityType.h"
#include "data/models/HeroType.h"
#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/tables/EquipmentType.h"
#include "data/tables/GameEventType.h"
#include "data/tables/MissionType.h"
#include "data/tables/StorePositionType.h"
#include "data/tables/UpgradableItemType.h"
#include "platform/runtime/DateTime.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// Fixed mappings between the game's identifiers. Every mapping is total: a value outside its table gives the
// target's Unknown (or the fallback named below), never an error.
class MetagameDataUtils {
public:
    MetagameDataUtils() = delete;

    // Currencies and catalogue items.
    static ItemType GetItemTypeByCurrencyType(CurrencyType currencyType);
    // The inverse on the 40 currency item types; CurrencyType::Unknown otherwise.
    static CurrencyType GetCurrencyTypeByItemType(ItemType cardItemType);
    // The item a card currency upgrades; bracelet cards upgrade nothing.
    static ItemType GetEquipmentItemTypeByCurrencyType(ItemType cardItemType);
    static ItemType GetCurrencyItemTypeByEquipmentItemType(ItemType equipmetItemType);
    // The item type of the same name.
    static ItemType GetItemTypeByUpgradableItemType(UpgradableItemType itemType);
    static ItemType GetItemTypeByHeroTypeAndEquipmentType(HeroType heroType, EquipmentType equipmentType);
    static EquipmentType GetEquipmentTypeByItemType(ItemType itemType);
    static HeroType GetHeroTypeByItemType(ItemType itemType);
    // Whether an item's effect applies to the hero; items of no hero apply only to HeroType::Unknown.
    static bool NeedApplyItem(ItemType itemType, HeroType heroType);
    static bool IsBuilding(ItemType type);
    static bool IsEquipment(ItemType type);
    // Neither a building nor equipment: currencies, chests, consumables and unknown values.
    static bool IsConsumable(ItemType type);

    // UI entities.
    static EntityType GetEntityTypeByItemType(ItemType itemType);
    static ItemType GetItemTypeByEntityType(EntityType entityType);
    // The entity of the same name; the smithy, the shop and the chest have none.
    static EntityType GetEntityType(BuildingType buildingType);
    static ItemType GetItemTypeByBuildingType(BuildingType buildingType);
    static EntityType GetUnlockEntityTypeByBuildingType(BuildingType buildingType);
    // The building of the same name, Unknown for entities of no building.
    static BuildingType GetBuildingType(EntityType entityType);
    static EntityType GetEntityTypeByChestSlotIndex(std::int32_t index);
    static EntityType GetEntityTypeByStorePositionType(StorePositionType storePositionType);

    // Events. EventsCount stands for "no event".
    static EntityType GetCurrencyEntityTypeByGameEventType(Events::GameEventType gameEventType);
    static Events::GameEventType GetGameEventTypeByMissionType(MissionType missionType);

    // Speed-ups cost minutes x emeralds per minute, rounded down (chests, research) or up (raid refills); a price
    // below one emerald is free (an empty price).
    static Price GetSpeedUpFloorPrice(float minutes, float pricePerMinute);
    static Price GetSpeedUpCeilingPrice(float minutes, float pricePerMinute);

    // Keeps a stored timer from going backwards: a later dateTime replaces the stored binary time; the result is
    // the stored time afterwards, the later of the two.
    static Runtime::DateTime TakeNearDateTime(Runtime::DateTime dateTime, std::int64_t& saveTime);
};

} // namespace Metagame::MetagameTablesData
