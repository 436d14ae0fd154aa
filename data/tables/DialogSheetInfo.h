#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::MetagameTablesData {

// One sheet of story dialogs in the dialog import's configuration.
struct DialogSheetInfo {
    std::string SheetName;
    std::string SheetID;
    bool Mute = false;

    HALVO_FIELDS(DialogSheetInfo, HALVO_FIELD(SheetName, "SheetName"), HALVO_FIELD(SheetID, "SheetID"),
                 HALVO_FIELD(Mute, "Mute"))
};

} // namespace Metagame::MetagameTablesData
