#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Utilites {

enum class CameraBorderType : std::int32_t { LeftBottom = 0, RightTop = 1, SmoothLeftBottom = 2, SmoothRightTop = 3 };
HALVO_ENUM(CameraBorderType, LeftBottom, RightTop, SmoothLeftBottom, SmoothRightTop)

// A level marker the battle camera's view may not pass: its world x bounds the view on one side and its world y
// on the bottom or top. A smooth one lets the camera overshoot and pulls it back. The minimap reads them too.
class CameraBorder : public Engine::Component {
public:
    CameraBorderType Type = CameraBorderType::LeftBottom;

    HALVO_FIELDS(CameraBorder, HALVO_FIELD(Type, "Type"))
};

} // namespace Game::Utilites
