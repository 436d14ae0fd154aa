#pragma once

#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData::Chests {

// One level of the advert speed-up of chest timers; read by the chest slots. Its columns come with the chest logic that
// reads them.
struct AdsSpeedUpLevelData {
    HALVO_FIELDS(AdsSpeedUpLevelData)
};

} // namespace Metagame::MetagameTablesData::Chests
