#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::StoryDialog {

// Where a dialog hero stands, and whose line a bubble is.
enum class StoryDialogSide : std::int32_t { Left = 0, Right = 1, Unknown = 2 };
HALVO_ENUM(StoryDialogSide, Left, Right, Unknown)

} // namespace UI::StoryDialog
