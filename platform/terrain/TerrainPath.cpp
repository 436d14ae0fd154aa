/*
 * Holds a terrain's control points, the edge built from them and the collider made of that edge.
 * Rebuild carries changes from the points to the other two; the setters alter only the stored
 * points and flag. Point queries therefore see a change at once, while segment queries answer from
 * the last built edge. World positions are worked out from the transform on each call, so moving
 * the object needs no Rebuild.
 */
#include "platform/terrain/TerrainPath.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"

#include <stdexcept>
#include <string>

namespace Engine::Terrain {
using Engine::Vector2;

namespace {

// Takes the vertices by value, so the collider can be given a list of its own while the edge keeps
// its vertices.
template <class Kind> Engine::Physics2D::Collider2D* Built(Engine::SceneObject& object, std::vector<Vector2> vertices) {
    Kind* collider = object.GetOrAddComponent<Kind>();
    collider->SetPoints(std::move(vertices));
    return collider;
}

} // namespace

// Turns a caller's index into a vector position. With 3 points, 0 to 2 pass; with none, every
// index throws, 0 included.
std::size_t TerrainPath::Checked(int index, std::size_t count, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range("TerrainPath: " + std::string(what) + " " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<int>(count) - 1) +
                                "; check pointCount()/segmentCount() first");
    return static_cast<std::size_t>(index);
}

void TerrainPath::SetPoint(int index, TerrainPoint point) {
    _points[Checked(index, _points.size(), "point")] = point;
}

Vector2 TerrainPath::GetPoint(int index) const {
    return World(GetLocalPoint(index));
}

Vector2 TerrainPath::GetLocalPoint(int index) const {
    return _points[Checked(index, _points.size(), "point")].position();
}

PointType TerrainPath::GetPointType(int index) const {
    return _points[Checked(index, _points.size(), "point")].type;
}

int TerrainPath::ClosestPointIndex(Vector2 localPosition) const {
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Squared distances sort like plain ones and save the square root. The strict comparison
        // below lets the lowest index win a tie.
        float distance = (_points[i].position() - localPosition).sqrMagnitude();
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

int TerrainPath::ClosestSegmentIndex(Vector2 localPosition) const {
    std::size_t n = _points.size();
    if (n < 2)
        return -1;
    std::size_t segments = _closed ? n : n - 1;
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t s = 0; s < segments; ++s) {
        // The modulo leads the closing segment back to point 0: with 4 points on a closed path, s
        // 3 runs from point 3 to point 0.
        Vector2 a = _points[s].position(), b = _points[(s + 1) % n].position();
        // Measures to the straight line between the control points, so beside a smooth point the
        // answer can differ from the pathSegment of GetClosestPoint.
        Vector2 nearest = Vector2::Lerp(a, b, ClosestFraction(a, b, localPosition));
        float distance = (nearest - localPosition).sqrMagnitude();
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(s);
            bestDistance = distance;
        }
    }
    return best;
}

void TerrainPath::Rebuild() {
    _edge = TerrainEdge::Build(_points, _closed);
    Engine::Physics2D::Collider2D* current = _collider.Get();
    bool wrongKind = current && (_closed ? dynamic_cast<Engine::Physics2D::PolygonCollider2D*>(current) == nullptr
                                         : dynamic_cast<Engine::Physics2D::EdgeCollider2D*>(current) == nullptr);
    // Only the collider remembered in _collider is removed, and before the other kind is added;
    // other colliders on the object stay.
    if (wrongKind)
        Engine::Object::DestroyImmediate(current);
    _collider = _closed ? Built<Engine::Physics2D::PolygonCollider2D>(sceneObject(), _edge.vertices)
                        : Built<Engine::Physics2D::EdgeCollider2D>(sceneObject(), _edge.vertices);
}

Vector2 TerrainPath::World(Vector2 local) const {
    return Vector2(transform().TransformPoint(Engine::Vector3(local)));
}

float TerrainPath::WorldNormalSide() const {
    // A mirroring scale reverses the winding, so left and right swap. Scale (-1, 1) flips the
    // side; (-1, -1) is a half turn and leaves it.
    Engine::Vector3 scale = transform().lossyScale();
    return scale.x * scale.y < 0.0f ? -_edge.normalSide() : _edge.normalSide();
}

TerrainSegment TerrainPath::WorldSegment(std::size_t index, float side) const {
    const auto& vertices = _edge.vertices;
    Vector2 start = World(vertices[index]);
    Vector2 end = World(vertices[(index + 1) % vertices.size()]);
    // Computed from the world ends instead of transforming the local normal, so it stays
    // perpendicular and of unit length under uneven scale.
    return {start, end, SegmentNormal(start, end, side)};
}

TerrainSegment TerrainPath::GetSegment(int index) const {
    // WorldSegment doesn't check its index, so the check has to happen here.
    return WorldSegment(Checked(index, _edge.spans.size(), "segment"), WorldNormalSide());
}

TerrainHit TerrainPath::GetClosestPoint(Vector2 worldPoint) const {
    TerrainHit hit;
    float side = WorldNormalSide();
    for (std::size_t i = 0; i < _edge.spans.size(); ++i) {
        TerrainSegment segment = WorldSegment(i, side);
        float fraction = ClosestFraction(segment.start, segment.end, worldPoint);
        Vector2 point = Vector2::Lerp(segment.start, segment.end, fraction);
        float distance = Vector2::Distance(point, worldPoint);
        // hit.distance starts at infinity, so the first finite distance is taken. Without segments
        // the default hit is returned, which tests false.
        if (distance < hit.distance) {
            // Records both numberings: on an open path of three points with a smooth middle one,
            // edge segment 8 is the first of control segment 1.
            hit = {point, segment.normal, static_cast<int>(i), _edge.spans[i], fraction, distance};
        }
    }
    return hit;
}

} // namespace Engine::Terrain
