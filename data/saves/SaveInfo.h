#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Data {

// The format version of a saved state.
struct SaveInfo {
    // 1 in every state this game creates.
    std::int32_t VersionSave = 1;

    bool operator==(const SaveInfo&) const = default;

    HALVO_FIELDS(SaveInfo, HALVO_FIELD(VersionSave, "VersionSave"))
};

} // namespace Data
