#pragma once

#include "ui/effects/ColorType.h"

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/runtime/Record.h"

namespace UI::Effects {

// The colour of a burst of one colour type.
struct ColorSetting {
    UI::Effects::ColorType ColorType = UI::Effects::ColorType::Blue;
    Engine::Color Color;

    HALVO_FIELDS(ColorSetting, HALVO_FIELD(ColorType, "ColorType"), HALVO_FIELD(Color, "Color"))
};

} // namespace UI::Effects
