/*
 * Numbers the upgradable things in one sequence, buildings from 0 to 4 and then equipment from 5
 * to 13, in threes of weapon, armor and shoulders for each hero.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// Things that are upgraded level by level: production buildings and hero equipment.
enum class UpgradableItemType : std::int32_t {
    HerbageBuilding = 0,
    MetalBuilding = 1,
    GemsBuilding = 2,
    LibraryBuilding = 3,
    StorageBuilding = 4,
    AleshaWeaponItem = 5,
    AleshaArmorItem = 6,
    AleshaShouldersItem = 7,
    // Ilya comes before Dobrynya here, while the table sheets put Dobrynya at hero index 1 and
    // Ilya at 2. Arithmetic on the value therefore gives the wrong hero: (8 - 5) / 3 is 1, yet 8
    // is Ilya's weapon.
    IlyaWeaponItem = 8,
    IlyaArmorItem = 9,
    IlyaShouldersItem = 10,
    DobrynyaWeaponItem = 11,
    DobrynyaArmorItem = 12,
    DobrynyaShouldersItem = 13,
};

HALVO_ENUM(UpgradableItemType, HerbageBuilding, MetalBuilding, GemsBuilding, LibraryBuilding, StorageBuilding,
           AleshaWeaponItem, AleshaArmorItem, AleshaShouldersItem, IlyaWeaponItem, IlyaArmorItem, IlyaShouldersItem,
           DobrynyaWeaponItem, DobrynyaArmorItem, DobrynyaShouldersItem)

} // namespace Metagame::MetagameTablesData
