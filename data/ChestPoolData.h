#pragma once

#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData::Chests {

// A weighted pool of fixed item bundles that chests draw from; read by the chest logic. Its columns come with the chest
// logic that reads them.
struct ChestPoolData {
    HALVO_FIELDS(ChestPoolData)
};

} // namespace Metagame::MetagameTablesData::Chests
