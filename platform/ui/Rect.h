/*
 * Lets layout code serve both axes: Horizontal picks a vector's x and Vertical its y, for reading
 * or writing.
 */
#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"

namespace Engine::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };

inline float Along(Engine::Vector2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
inline void SetAlong(Engine::Vector2& v, Axis axis, float value) {
    (axis == Axis::Horizontal ? v.x : v.y) = value;
}

using Engine::Rect;

} // namespace Engine::UI
