#pragma once

#include "platform/ui/UIEvent.h"

namespace UI::Windows {

// A child pop-up of the settings window opened (true) or closed (false).
class ChildPopUpEvent final : public Engine::UI::UIEvent<bool> {};

} // namespace UI::Windows
