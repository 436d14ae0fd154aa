#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame::View {

// What the map screen's one corner button shows and does.
enum class StateCloseButton : std::int32_t {
    Hide = 0,
    ToHome = 1,
    ToMap = 2,
    CloseWindow = 3,
    CloseQuest = 4,
};

HALVO_ENUM(StateCloseButton, Hide, ToHome, ToMap, CloseWindow, CloseQuest)

} // namespace UI::Metagame::View
