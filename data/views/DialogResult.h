#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame::Windows::MainWindow {

// Which button ended an awaited dialog: None for the close button.
enum class DialogResult : std::int32_t {
    None = 0,
    Ok = 1,
    Cancel = 2,
};

HALVO_ENUM(DialogResult, None, Ok, Cancel)

} // namespace UI::Metagame::Windows::MainWindow
