/*
 * Builds each result from the replaced components and the ones kept from p. The vector comes in by
 * value, so the caller's own is untouched and only the returned copy holds the change.
 */
#pragma once

#include "platform/engine/Vector.h"

// Copies of a vector with some components replaced.
namespace Halvo::Core::VectorExtension {

inline Engine::Vector2 WithX(Engine::Vector2 p, float x) {
    return {x, p.y};
}
inline Engine::Vector2 WithY(Engine::Vector2 p, float y) {
    return {p.x, y};
}

inline Engine::Vector3 WithX(Engine::Vector3 p, float x) {
    return {x, p.y, p.z};
}
inline Engine::Vector3 WithY(Engine::Vector3 p, float y) {
    return {p.x, y, p.z};
}
inline Engine::Vector3 WithZ(Engine::Vector3 p, float z) {
    return {p.x, p.y, z};
}
// (1, 2, 3) with 7 and 8 gives (7, 8, 3).
inline Engine::Vector3 WithXY(Engine::Vector3 p, float x, float y) {
    return {x, y, p.z};
}

} // namespace Halvo::Core::VectorExtension
