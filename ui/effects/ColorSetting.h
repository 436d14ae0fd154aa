#pragma once

#include "ui/effects/ColorType.h"

#include "platform/engine/Color.h"

namespace UI::Effects {

// The colour of a burst of one colour type.
struct ColorSetting {
    UI::Effects::ColorType ColorType = UI::Effects::ColorType::Blue;
    Engine::Color Color;
};

} // namespace UI::Effects
