#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame::Windows::MainWindow {

// The layouts of the simple dialog: which of title, body, buttons and close buttons show.
enum class SimpleDialogVisualState : std::int32_t {
    Top_Body_Buttons = 0,
    Top_Body = 1,
    Body_Buttons = 2,
    Body = 3,
    Only_Body = 4,
    With_Ok_Button_Only = 5,
};

HALVO_ENUM(SimpleDialogVisualState, Top_Body_Buttons, Top_Body, Body_Buttons, Body, Only_Body, With_Ok_Button_Only)

} // namespace UI::Metagame::Windows::MainWindow
