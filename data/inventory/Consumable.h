#pragma once

#include "data/models/ItemType.h"

#include <string>

namespace Metagame::Inventory {

// A bomb or potion of the catalogue.
struct Consumable {
    std::string ID;
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
};

} // namespace Metagame::Inventory
