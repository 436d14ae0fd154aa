/*
 * Answers ray, point and shape queries against the Box2D world and forwards settings and stepping
 * to the PhysicsWorld singleton. A query first flushes pending changes, then Box2D calls a query
 * object back for each candidate fixture. Reportable filters those fixtures, and the results are
 * merged so that a collider built from several fixtures is reported once. The single-result and
 * the "All" functions share one path and differ in a flag that ends or shortens the search early.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::Physics2D {
namespace {

using Detail::PhysicsWorld;
using Engine::Vector2;

// Rays longer than this are cut: Box2D works in metres of a level, not of a planet.
constexpr float kMaxRayLength = 1e5f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

// The collider of a fixture when a query may report it.
Collider2D* Reportable(const b2Fixture* fixture, int layerMask) {
    // A removed collider leaves its fixtures in the world until the next flush, and a flush does
    // nothing during contact callbacks, so a record without a collider has to be expected here.
    Detail::ColliderRecord* record = PhysicsWorld::RecordOf(fixture);
    if (!record->collider || !fixture->GetBody()->IsEnabled())
        return nullptr;
    if (record->trigger && !PhysicsWorld::Get().queriesHitTriggers)
        return nullptr;
    // Reads the object's current layer, not the copy in the record, which is refreshed only by a
    // flush.
    if (!LayerMask::Contains(layerMask, record->collider->sceneObject().layer()))
        return nullptr;
    return record->collider;
}

// The value returned to Box2D steers the rest of the cast: -1 skips the fixture, a fraction cuts
// the ray there, and 1 keeps its full length.
class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(int layerMask, bool all)
        : _layerMask(layerMask)
        , _all(all) {}
    std::vector<RaycastHit2D> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = Reportable(fixture, _layerMask);
        if (!collider)
            return -1.0f;
        RaycastHit2D hit;
        hit.collider = collider;
        hit.rigidbody = collider->attachedRigidbody();
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        if (!_all) {
            // The ray was already cut at the previous hit, so a later report is no farther away
            // and may replace it.
            hits.assign(1, hit);
            return fraction; // clip to the nearest so far
        }
        hits.push_back(hit);
        return 1.0f;
    }

private:
    int _layerMask;
    bool _all;
};

class ShapeQuery final : public b2QueryCallback {
public:
    std::function<bool(b2Fixture*)> test;
    std::vector<Collider2D*> found;
    int layerMask = LayerMask::kAllLayers;
    bool firstOnly = false;

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = Reportable(fixture, layerMask);
        // A collider already found is skipped before the costlier exact test; returning true goes
        // on with the search.
        if (!collider || std::find(found.begin(), found.end(), collider) != found.end() || !test(fixture))
            return true;
        found.push_back(collider);
        return !firstOnly;
    }
};

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool all) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Flush();
    Vector2 unit = direction.normalized();
    // The default distance is infinite, and Box2D needs a finite end point.
    float length = std::min(distance, kMaxRayLength);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (unit == Vector2::zero() || !(length > 0.0f))
        return {};
    RayQuery query(layerMask, all);
    world.world().RayCast(&query, ToB2(origin), ToB2(origin + unit * length));
    // Box2D reports fixtures in the order of its tree, not by distance; the merge below relies on
    // the nearest hit of a collider coming first.
    std::sort(query.hits.begin(), query.hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit2D> hits;
    for (RaycastHit2D& hit : query.hits) {
        auto seen = [&](const RaycastHit2D& h) { return h.collider == hit.collider; };
        if (std::any_of(hits.begin(), hits.end(), seen))
            continue; // several fixtures of one collider: the nearest counts
        hit.distance = hit.fraction * length;
        // Box2D's fraction refers to the cut ray. For a distance of 200000 cut to 100000, a hit at
        // 0.5 lies at 50000 and becomes 0.25; for an infinite distance the fraction is 0.
        hit.fraction = hit.distance / distance;
        hits.push_back(hit);
    }
    return hits;
}

std::vector<Collider2D*> Overlap(const b2Shape& shape, int layerMask, bool firstOnly) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Flush();
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    // The box only preselects fixtures by their bounds; the test below compares the real shapes.
    // The query shape is already in world coordinates, hence the identity transform.
    shape.ComputeAABB(&box, identity, 0);
    ShapeQuery query;
    query.layerMask = layerMask;
    query.firstOnly = firstOnly;
    query.test = [&](b2Fixture* fixture) {
        return b2TestOverlap(&shape, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform());
    };
    world.world().QueryAABB(&query, box);
    return query.found;
}

std::vector<Collider2D*> PointQuery(Vector2 point, int layerMask, bool firstOnly) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Flush();
    b2Vec2 p = ToB2(point);
    b2AABB box;
    // Gives the point a small extent for the preselection; TestPoint then decides. Edge shapes
    // contain no point, so polyline colliders are not found this way.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    ShapeQuery query;
    query.layerMask = layerMask;
    query.firstOnly = firstOnly;
    query.test = [p](b2Fixture* fixture) { return fixture->TestPoint(p); };
    world.world().QueryAABB(&query, box);
    return query.found;
}

b2CircleShape Circle(Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius);
    return circle;
}

b2PolygonShape Box(Vector2 center, Vector2 size, float angle) {
    b2PolygonShape box;
    // SetAsBox takes half extents. A size of zero is raised to the slop, since a box without area
    // is no valid polygon, and a negative size counts by its magnitude.
    float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop);
    float hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
    box.SetAsBox(hx, hy, ToB2(center), angle * b2_pi / 180.0f);
    return box;
}

Collider2D* First(const std::vector<Collider2D*>& found) {
    return found.empty() ? nullptr : found.front();
}

} // namespace

Vector2 gravity() {
    return PhysicsWorld::Get().gravity();
}

void SetGravity(Vector2 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

bool queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}

void SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

Collider2D* OverlapPoint(Vector2 point, int layerMask) {
    return First(PointQuery(point, layerMask, true));
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask) {
    return PointQuery(point, layerMask, false);
}

Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask) {
    return First(Overlap(Circle(center, radius), layerMask, true));
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    return Overlap(Circle(center, radius), layerMask, false);
}

Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    return First(Overlap(Box(center, size, angle), layerMask, true));
}

std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    return Overlap(Box(center, size, angle), layerMask, false);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The matrix stores which layers collide, so the flag is inverted here and again when read.
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

int GetLayerCollisionMask(int layer) {
    return PhysicsWorld::Get().LayerMaskOf(layer);
}

void SetLayerCollisionMask(int layer, int mask) {
    PhysicsWorld::Get().SetLayerMask(layer, mask);
}

void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    PhysicsWorld::Get().SetPairIgnored(a, b, ignore);
}

bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return PhysicsWorld::Get().PairIgnored(a.GetInstanceID(), b.GetInstanceID());
}

void Simulate(float step) {
    PhysicsWorld::Get().Step(step);
}

void SyncTransforms() {
    // Has no effect inside a contact callback, where Flush returns at once.
    PhysicsWorld::Get().Flush();
}

} // namespace Engine::Physics2D
