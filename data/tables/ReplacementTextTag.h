#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::MetagameTablesData {

// A text tag of dialog texts and the tag that replaces it.
struct ReplacementTextTag {
    std::string OldTag;
    std::string NewTag;

    HALVO_FIELDS(ReplacementTextTag, HALVO_FIELD(OldTag, "OldTag"), HALVO_FIELD(NewTag, "NewTag"))
};

} // namespace Metagame::MetagameTablesData
