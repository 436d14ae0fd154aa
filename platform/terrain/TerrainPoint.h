#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"

namespace Engine::Terrain {

// How the path passes through a control point; stored as its number. Smooth and SmoothSymmetric bend the
// path through the point. Every other type is a corner of the built path: Free, Locked and CircleCorner are
// kept for the level data, but no handles are stored and no corner is rounded.
enum class PointType {
    Free = 0,
    Locked = 1,
    Smooth = 2,
    SmoothSymmetric = 3,
    Sharp = 4,
    CircleCorner = 5,
};

inline bool IsSmooth(PointType type) {
    return type == PointType::Smooth || type == PointType::SmoothSymmetric;
}

// One control point, in the terrain's local frame.
struct TerrainPoint {
    float x = 0.0f;
    float y = 0.0f;
    PointType type = PointType::Sharp;

    Engine::Vector2 position() const { return {x, y}; }

    HALVO_FIELDS(TerrainPoint, HALVO_FIELD(x, "x"), HALVO_FIELD(y, "y"), HALVO_FIELD(type, "type"))
};

} // namespace Engine::Terrain
