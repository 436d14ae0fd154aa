#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace UI::Map {

// The two template names of one map part.
struct GlobalMapPartInfo {
    std::string MapPartUIPrefabName;
    std::string MapPartPrefabName;

    HALVO_FIELDS(GlobalMapPartInfo, HALVO_FIELD(MapPartUIPrefabName, "MapPartUIPrefabName"),
                 HALVO_FIELD(MapPartPrefabName, "MapPartPrefabName"))
};

} // namespace UI::Map
