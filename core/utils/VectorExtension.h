#pragma once

#include "core/utils/Vector2.h"
#include "core/utils/Vector3.h"

// Copies of a vector with some components replaced.
namespace Halvo::Core::VectorExtension {

inline Vector2 WithX(Vector2 p, float x) {
    return {x, p.y};
}
inline Vector2 WithY(Vector2 p, float y) {
    return {p.x, y};
}

inline Vector3 WithX(Vector3 p, float x) {
    return {x, p.y, p.z};
}
inline Vector3 WithY(Vector3 p, float y) {
    return {p.x, y, p.z};
}
inline Vector3 WithZ(Vector3 p, float z) {
    return {p.x, p.y, z};
}
inline Vector3 WithXY(Vector3 p, float x, float y) {
    return {x, y, p.z};
}

} // namespace Halvo::Core::VectorExtension
