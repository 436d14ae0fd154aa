#pragma once

#include "data/models/ItemType.h"

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Game::Tutorial {

// The ids of the catalogue's items of that type, in table order.
std::vector<std::string> GameItemIDsOfType(const Metagame::MetagameTablesData::MetagameData& tables,
                                           Metagame::MetagameTablesData::ItemType itemType);

} // namespace Game::Tutorial
