#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace UI::Map {

// A run of mission position ids: the format over the chapter and each mission index of the inclusive range.
struct MissionIdFormater {
    std::string IdFormat = "Chapter_{0}_Mission_{1}";
    std::int32_t ChapterIndex = 0;
    std::int32_t MissionStartIndex = 0;
    std::int32_t MissionEndIndex = 0;

    HALVO_FIELDS(MissionIdFormater, HALVO_FIELD(IdFormat, "IdFormat"), HALVO_FIELD(ChapterIndex, "ChapterIndex"),
                 HALVO_FIELD(MissionStartIndex, "MissionStartIndex"), HALVO_FIELD(MissionEndIndex, "MissionEndIndex"))
};

} // namespace UI::Map
