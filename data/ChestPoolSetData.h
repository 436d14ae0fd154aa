#pragma once

#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData::Chests {

// One weighted bundle of a chest pool; read by the chest logic. Its columns come with the chest logic that reads them.
struct ChestPoolSetData {
    HALVO_FIELDS(ChestPoolSetData)
};

} // namespace Metagame::MetagameTablesData::Chests
