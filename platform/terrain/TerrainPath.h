#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/terrain/TerrainEdge.h"
#include "platform/terrain/TerrainPoint.h"

#include <limits>
#include <utility>
#include <vector>

namespace Engine::Terrain {

// A segment of the built edge, in world space.
struct TerrainSegment {
    Engine::Vector2 start;
    Engine::Vector2 end;
    Engine::Vector2 normal;
};

// The point of the built edge nearest to a query, in world space.
struct TerrainHit {
    Engine::Vector2 point;
    Engine::Vector2 normal; // the normal of the segment hit
    int segment = -1;       // edge segment, for GetSegment; -1 when the path has no segment
    int pathSegment = -1;   // control segment it lies on: from point s to point s + 1
    float fraction = 0.0f;  // along the edge segment, 0 at its start
    float distance = std::numeric_limits<float>::infinity();

    explicit operator bool() const { return segment >= 0; }
};

// A terrain drawn as a path of control points, open or closed, and the ground collider built from it on its
// own object: an EdgeCollider2D for an open path, a solid PolygonCollider2D for a closed one. The collider
// takes the object's layer ("Terrains" for ground; "Platforms" with a PlatformEffector2D for one-way
// platforms) and follows its transform.
//
// Control points are read as they stand. The edge (TerrainEdge: the subdivided polyline) is built by
// Rebuild, which Awake calls; after changing the points or the closed flag call Rebuild, so that the
// collider and the edge queries move together.
class TerrainPath final : public Engine::Component {
public:
    const std::vector<TerrainPoint>& points() const { return _points; }
    void SetPoints(std::vector<TerrainPoint> points) { _points = std::move(points); }
    void SetPoint(int index, TerrainPoint point); // throws std::out_of_range
    bool closed() const { return _closed; }
    void SetClosed(bool closed) { _closed = closed; }

    // Control points. Local positions are in the frame the points are stored in.
    int pointCount() const { return static_cast<int>(_points.size()); }
    Engine::Vector2 GetPoint(int index) const; // world position; throws std::out_of_range
    Engine::Vector2 GetLocalPoint(int index) const;
    PointType GetPointType(int index) const;
    // Index of the control point nearest to a local position; -1 without points.
    int ClosestPointIndex(Engine::Vector2 localPosition) const;
    // Index s of the straight control segment (point s to point s + 1, closing segment included on a closed
    // path) nearest to a local position; -1 with fewer than two points.
    int ClosestSegmentIndex(Engine::Vector2 localPosition) const;

    // Rebuilds the edge and the collider from the points: replaces a collider of the wrong kind, reuses one
    // of the right kind already on the object.
    void Rebuild();
    const TerrainEdge& edge() const { return _edge; }
    Engine::Physics2D::Collider2D* collider() const { return _collider.Get(); }

    // The built edge, in world space.
    int segmentCount() const { return _edge.segmentCount(); }
    TerrainSegment GetSegment(int index) const; // throws std::out_of_range
    // Nearest point of the edge (also from inside a closed path); the first segment wins a tie.
    TerrainHit GetClosestPoint(Engine::Vector2 worldPoint) const;

    HALVO_FIELDS(TerrainPath, HALVO_FIELD(_points, "points"), HALVO_FIELD(_closed, "closed"))

protected:
    void Awake() override { Rebuild(); }

private:
    static std::size_t Checked(int index, std::size_t count, const char* what);
    Engine::Vector2 World(Engine::Vector2 local) const;
    // Side of the world normals: the edge's, flipped by a mirroring scale.
    float WorldNormalSide() const;
    TerrainSegment WorldSegment(std::size_t index, float side) const;

    std::vector<TerrainPoint> _points;
    bool _closed = false;
    TerrainEdge _edge;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
};

} // namespace Engine::Terrain
