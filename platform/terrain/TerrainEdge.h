#pragma once

#include "platform/engine/Vector.h"
#include "platform/terrain/TerrainPoint.h"

#include <vector>

namespace Engine::Terrain {

// Subdivisions of each span (control point to the next) that touches a smooth point.
inline constexpr int kSmoothSubdivisions = 8;

// The polyline a path is built into: what its collider is made of, what its queries measure and what a
// renderer draws the edge along. All in the terrain's local frame.
//
// A span between two corners stays straight. A span with a smooth end is a cubic Hermite curve cut into
// kSmoothSubdivisions equal steps of its parameter; a smooth point with neighbours on both sides gets the
// Catmull-Rom tangent (next - previous) / 2, any other end the span's chord, so a smooth point bends the
// path through it and corners keep their straight edges. The same points always give the same polyline.
struct TerrainEdge {
    // A closed edge joins its last vertex to its first; that vertex is not repeated.
    std::vector<Engine::Vector2> vertices;
    // Per segment (vertex i to the next): the span it belongs to, i.e. the control segment from point s to
    // point s + 1 (the last span of a closed path ends at point 0).
    std::vector<int> spans;
    // Per segment: unit normal, zero for a segment without length. An open path's normals point to the left
    // of its direction (up for a path drawn left to right); a closed path's point outwards, whatever its
    // winding.
    std::vector<Engine::Vector2> normals;
    bool closed = false;

    int segmentCount() const { return static_cast<int>(spans.size()); }
    // Which side of a segment's direction its normal is on: +1 left, -1 right.
    float normalSide() const { return _normalSide; }

    // Builds the edge of a path. Fewer than two points make no segment.
    static TerrainEdge Build(const std::vector<TerrainPoint>& points, bool closed);

private:
    float _normalSide = 1.0f;
};

// The normal of the segment a -> b on `side` (+1 left, -1 right of its direction); zero without length.
Engine::Vector2 SegmentNormal(Engine::Vector2 a, Engine::Vector2 b, float side);
// Parameter (0..1) of the point of segment a -> b nearest to p.
float ClosestFraction(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p);

} // namespace Engine::Terrain
