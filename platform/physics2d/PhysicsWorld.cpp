/*
 * Mirrors colliders and rigidbodies into a Box2D world through records, and steps that world.
 * Adding and removing mostly edits the records; Flush later brings Box2D in line with them, in an
 * order its parts depend on. Step flushes, solves, copies the poses back to the transforms and
 * then lets the contact tracker deliver events. During the solve Box2D calls back into this class
 * to filter pairs and to let bodies through one-way platforms. Fixtures carry a raw pointer to
 * their collider's record, so a record must outlive its fixtures.
 */
#include "platform/physics2d/PhysicsWorld.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PlatformEffector2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Engine::Physics2D::Detail {
namespace {

using Engine::Vector2;

// Kept outside the world object so that it can still be read after the static world has been
// destroyed.
bool g_alive = false;

constexpr float kFriction = 0.4f;
constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

struct Pose {
    Vector2 position;
    float angle; // degrees
    Vector2 scale;
};

Pose PoseOf(const Engine::Transform& transform, AngleMemo& angle) {
    Engine::Vector3 position = transform.position();
    Engine::Vector3 scale = transform.lossyScale();
    return {{position.x, position.y}, angle.Of(transform.rotation()), {scale.x, scale.y}};
}

// Position and angle only, for a body.
Pose PlaceOf(const Engine::Transform& transform, AngleMemo& angle) {
    Engine::Vector3 position = transform.position();
    // A Box2D body has no scale; the collider's scale is built into its fixtures instead.
    return {{position.x, position.y}, angle.Of(transform.rotation()), {1.0f, 1.0f}};
}

// Tolerant enough for the round trip body -> transform -> body through a parent chain.
bool Near(Vector2 a, Vector2 b) {
    // The tolerance grows with the coordinates of a, as float rounding does: 0.0001 near the
    // origin, 0.05 at x = 500.
    float tolerance = 1e-4f * std::max({1.0f, std::fabs(a.x), std::fabs(a.y)});
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

bool NearAngle(float a, float b) {
    // The remainder takes whole turns out, so 540 and 180 degrees count as equal, as do angles
    // just either side of 0.
    return std::fabs(std::remainder(a - b, 360.0f)) <= 1e-3f;
}

// Counterclockwise: (1, 0) turned by 90 degrees becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

// Box2D asserts on polygons it cannot hull; such slivers get no fixture.
bool Hullable(const std::vector<b2Vec2>& points) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return false;
    // Box2D may weld points that nearly coincide, which could leave fewer than three corners.
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (b2DistanceSquared(points[i], points[j]) < b2_linearSlop * b2_linearSlop)
                return false;
    // Sums twice the signed area: (0,0), (1,0), (0,1) give 1, so an area of 0.5. The sign depends
    // on the winding and is dropped; points on one line give 0 and are refused.
    float area = 0.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += b2Cross(points[j], points[i]);
    return std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

Engine::Transform& SourceTransform(const BodyRecord& record) {
    // A record without a rigidbody must have an owner whose collider still exists. Flush ensures
    // this by dropping removed records before it reads any pose.
    return record.rigidbody ? record.rigidbody->transform() : record.owner->collider->transform();
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    if (world._loopToken.expired()) {
        // First use, or the frame loop was reset (its hooks, and so our listener, are gone).
        world.ResetSettings();
        // The listener's copy is the only one that lasts, as _loopToken does not keep the token
        // alive. When the frame loop drops its hooks the token expires, and the next Get resets
        // the settings and connects again.
        auto token = std::make_shared<int>(0);
        world._loopToken = token;
        world._fixedStep = Engine::PlayerLoop::hooks().onFixedStep.Connect(
            [token] { PhysicsWorld::Get().Step(static_cast<float>(Engine::Time::fixedDeltaTime())); });
    }
    return world;
}

bool PhysicsWorld::Alive() {
    return g_alive;
}

PhysicsWorld::PhysicsWorld()
    : _world(ToB2(kDefaultGravity)) {
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
    // Sleeping bodies skip contact updates, so a trigger moved onto one would go unnoticed.
    _world.SetAllowSleeping(false);
    // All bits set: every layer touches every other until told otherwise.
    _layerMasks.fill(~0u);
    g_alive = true;
}

PhysicsWorld::~PhysicsWorld() {
    g_alive = false;
}

// Bodies and colliders stay in the world. Tracked contacts are forgotten without exit events, and
// the existing fixtures are filtered again at the next flush.
void PhysicsWorld::ResetSettings() {
    _world.SetGravity(ToB2(kDefaultGravity));
    _layerMasks.fill(~0u);
    _ignoredPairs.clear();
    queriesHitTriggers = true;
    _contacts.Clear();
    _filtersDirty = true;
}

// Runs before a layer is used as an array index or a shift count, so the -1 of a failed name
// lookup ends in an exception.
std::size_t PhysicsWorld::Index(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount)
        throw std::out_of_range("Physics2D: layer " + std::to_string(layer) +
                                " is outside 0..31; check LayerMask::NameToLayer results for -1");
    return static_cast<std::size_t>(layer);
}

b2BodyType PhysicsWorld::ToBodyType(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    }
    // Reached only by a value outside the enumeration.
    return b2_dynamicBody;
}

// Records.

void PhysicsWorld::AddCollider(Collider2D& collider) {
    // Held by unique_ptr, so the address stays the same while the list grows; the collider, the
    // fixtures and an owned static body point to it. Body and fixtures come with the next flush.
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.GetInstanceID();
    record->layer = collider.sceneObject().layer();
    collider._record = record.get();
    _colliders.push_back(std::move(record));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider, bool sendExits) {
    ColliderRecord* record = collider._record;
    if (!record)
        return;
    // Both links are cut before the exits go out, so a callback that queries the world no longer
    // finds this collider and a second removal returns early. The record and its fixtures remain
    // until DropRemoved.
    collider._record = nullptr;
    record->collider = nullptr;
    _contacts.Remove(record->id, sendExits);
}

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    rigidbody._record = record.get();
    _bodies.push_back(std::move(record));
    // The dirty flag has the lookup table rebuilt on its next use; the new generation makes
    // colliders that kept their body choose again.
    _rigidbodiesDirty = true;
    ++_bodiesGeneration;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
    BodyRecord* record = rigidbody._record;
    if (!record)
        return;
    rigidbody._record = nullptr;
    record->rigidbody = nullptr;
    // Only marks the record: the Box2D body and the fixtures on it live on until DropRemoved.
    record->removed = true;
    _rigidbodiesDirty = true;
    ++_bodiesGeneration;
}

// Looks the object up in a table sorted by object address, rebuilt only after bodies were added or
// removed. Null means the object has no registered rigidbody.
const PhysicsWorld::RigidbodiesOn* PhysicsWorld::RigidbodiesOf(const Engine::SceneObject& object) {
    auto byObject = [](const auto& entry, const Engine::SceneObject* wanted) { return entry.first < wanted; };
    if (_rigidbodiesDirty) {
        _rigidbodies.clear();
        for (auto& record : _bodies)
            if (record->rigidbody)
                _rigidbodies.push_back({&record->rigidbody->sceneObject(), RigidbodiesOn{record->rigidbody}});
        // Stable: the first of an object's bodies in the list stays first.
        std::stable_sort(_rigidbodies.begin(), _rigidbodies.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Squeezes runs of the same object into one entry: A, B, B, C becomes A, B with `several`
        // set, C, and kept ends at 3.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _rigidbodies.size(); ++i) {
            if (kept > 0 && _rigidbodies[kept - 1].first == _rigidbodies[i].first)
                _rigidbodies[kept - 1].second.several = true;
            else
                _rigidbodies[kept++] = _rigidbodies[i];
        }
        _rigidbodies.resize(kept);
        _rigidbodiesDirty = false;
    }
    auto found = std::lower_bound(_rigidbodies.begin(), _rigidbodies.end(), &object, byObject);
    // The pointer leads into the table and holds only until a later call rebuilds it.
    return found != _rigidbodies.end() && found->first == &object ? &found->second : nullptr;
}

Rigidbody2D* PhysicsWorld::AttachedRigidbody(const Engine::SceneObject& object) {
    // Climbs from the object to the root, so the nearest enabled rigidbody wins; disabled ones are
    // passed over and the climb goes on.
    for (const Engine::Transform* t = &object.transform(); t; t = t->parent()) {
        const RigidbodiesOn* on = RigidbodiesOf(t->sceneObject());
        if (!on)
            continue;
        if (!on->several) {
            if (on->first->isActiveAndEnabled())
                return on->first;
            continue;
        }
        // The table remembers only the first rigidbody and that there are more, so the object
        // itself is asked for the rest.
        for (Rigidbody2D* rigidbody : t->sceneObject().GetComponents<Rigidbody2D>())
            if (rigidbody->isActiveAndEnabled())
                return rigidbody;
    }
    return nullptr;
}

ReceiverCache* PhysicsWorld::ReceiversOf(Collider2D& collider) {
    return collider._record ? &collider._record->receivers : nullptr;
}

// Flush.

void PhysicsWorld::Flush() {
    // The tracker's events refer to collider records by raw pointer, and DropRemoved would free
    // them mid-delivery. Marks and dirty flags stay set, so the work is done by the first flush
    // after the dispatch.
    if (_contacts.dispatching())
        return;
    // Comes first because the code below reads transforms through the colliders and rigidbodies of
    // the records.
    DropRemoved();
    std::vector<BodyRecord*> created;
    // Every rigidbody needs its Box2D body before a collider is synced, since TargetBody passes
    // over rigidbodies that have none yet.
    for (auto& body : _bodies) {
        if (body->rigidbody && !body->body) {
            CreateBody(*body);
            created.push_back(body.get());
        }
        SyncPose(*body);
    }
    for (std::size_t i = 0; i < _colliders.size(); ++i) // SyncCollider may add static bodies, not colliders
        SyncCollider(*_colliders[i]);
    // Waits until the fixtures are final, because the inertia is derived from them.
    for (auto& body : _bodies)
        if (body->massDirty)
            ApplyMass(*body);
    // Comes after the masses: an impulse of 10 changes the velocity of a body of mass 2 by 5, and
    // with the provisional mass the result would differ.
    for (BodyRecord* body : created)
        ApplyPending(*body);
    if (_filtersDirty) {
        for (auto& record : _colliders)
            for (b2Fixture* fixture : record->fixtures)
                fixture->Refilter();
        _filtersDirty = false;
    }
}

void PhysicsWorld::DropRemoved() {
    // Colliders go before bodies: dropping a collider marks the static body it owns as removed,
    // and the second pass then erases that body in the same flush.
    std::erase_if(_colliders, [this](const std::unique_ptr<ColliderRecord>& record) {
        if (record->collider)
            return false;
        DestroyFixtures(*record);
        if (record->body && record->body->owner == record.get()) {
            record->body->owner = nullptr;
            record->body->removed = true;
        }
        return true;
    });
    std::erase_if(_bodies, [this](const std::unique_ptr<BodyRecord>& body) {
        if (!body->removed)
            return false;
        ++_bodiesGeneration;
        for (auto& record : _colliders) {
            if (record->body != body.get())
                continue;
            // The fixture pointers must be forgotten, not destroyed again. With the key and the
            // body reset too, the next SyncCollider picks a new body and rebuilds.
            record->fixtures.clear(); // destroyed with the body
            record->built = {};
            record->body = nullptr;
        }
        if (body->body)
            _world.DestroyBody(body->body);
        return true;
    });
}

void PhysicsWorld::CreateBody(BodyRecord& record) {
    Rigidbody2D& rigidbody = *record.rigidbody;
    Pose pose = PlaceOf(rigidbody.transform(), record.angle);
    b2BodyDef def;
    def.type = ToBodyType(rigidbody._bodyType);
    def.position = ToB2(pose.position);
    def.angle = Radians(pose.angle);
    def.fixedRotation = rigidbody._freezeRotation;
    def.gravityScale = rigidbody._gravityScale;
    def.linearDamping = rigidbody._drag;
    def.enabled = rigidbody._simulated;
    // Velocities set on the component before the body existed take effect here; the component's
    // angular velocity is in degrees, Box2D's in radians.
    def.linearVelocity = ToB2(rigidbody._velocity);
    def.angularVelocity = Radians(rigidbody._angularVelocity);
    record.body = _world.CreateBody(&def);
    // A collider that had settled on another body may now have a nearer one.
    ++_bodiesGeneration;
    // Recorded as already synced, so the SyncPose that follows finds nothing to move.
    record.syncedPosition = pose.position;
    record.syncedAngle = pose.angle;
    // Set even without fixtures, so that the configured mass also reaches an empty body.
    record.massDirty = true;
}

void PhysicsWorld::ApplyPending(BodyRecord& record) {
    Rigidbody2D* rigidbody = record.rigidbody;
    if (!rigidbody || !record.body)
        return;
    record.body->ApplyForceToCenter(ToB2(rigidbody->_pendingForce), true);
    record.body->ApplyLinearImpulseToCenter(ToB2(rigidbody->_pendingImpulse), true);
    record.body->ApplyTorque(rigidbody->_pendingTorque, true);
    record.body->ApplyAngularImpulse(rigidbody->_pendingAngularImpulse, true);
    // Cleared once applied, or a body created anew for this component would get the same push
    // again.
    rigidbody->_pendingForce = rigidbody->_pendingImpulse = Vector2::zero();
    rigidbody->_pendingTorque = rigidbody->_pendingAngularImpulse = 0.0f;
}

void PhysicsWorld::SyncPose(BodyRecord& record) {
    if (!record.body || (!record.rigidbody && !record.owner))
        return;
    Pose pose = PlaceOf(SourceTransform(record), record.angle);
    // A pose that still matches the last synced one was not moved by game code. The body then
    // keeps its own exact pose instead of one rounded by the trip through the transform.
    if (Near(pose.position, record.syncedPosition) && NearAngle(pose.angle, record.syncedAngle))
        return;
    // This is a jump: the body is placed there without sweeping the path between and keeps its
    // velocity.
    record.body->SetTransform(ToB2(pose.position), Radians(pose.angle));
    record.syncedPosition = pose.position;
    record.syncedAngle = pose.angle;
}

// Finds the nearest object, from the collider's own up to the root, with a rigidbody that has a
// Box2D body. Unlike AttachedRigidbody it does not ask whether the component is enabled. Without
// such an ancestor the collider gets a static body of its own.
BodyRecord* PhysicsWorld::TargetBody(ColliderRecord& record) {
    for (Engine::Transform* t = &record.collider->transform(); t; t = t->parent()) {
        const RigidbodiesOn* on = RigidbodiesOf(t->sceneObject());
        if (!on)
            continue;
        if (!on->several) {
            if (on->first->_record->body)
                return on->first->_record;
            continue;
        }
        for (Rigidbody2D* rigidbody : t->sceneObject().GetComponents<Rigidbody2D>())
            if (rigidbody->_record && rigidbody->_record->body)
                return rigidbody->_record;
    }
    return StaticBodyOf(record);
}

BodyRecord* PhysicsWorld::StaticBodyOf(ColliderRecord& record) {
    // A collider that already owns a static body keeps it, so repeated flushes add no more.
    if (record.body && record.body->owner == &record)
        return record.body;
    auto body = std::make_unique<BodyRecord>();
    body->owner = &record;
    Pose pose = PlaceOf(record.collider->transform(), body->angle);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.position);
    def.angle = Radians(pose.angle);
    body->body = _world.CreateBody(&def);
    body->syncedPosition = pose.position;
    body->syncedAngle = pose.angle;
    // The generation stays as it is: this body serves only its owner and changes no other
    // collider's choice. The list may reallocate, but the record's address does not change.
    _bodies.push_back(std::move(body));
    return _bodies.back().get();
}

// Settles which body carries the collider, then describes the wanted fixtures by a key and
// rebuilds them only if it differs from the key they were built with. A mere change of layer just
// filters the existing fixtures again.
void PhysicsWorld::SyncCollider(ColliderRecord& record) {
    if (!record.collider)
        return;
    // A collider that moves with a body on its own object keeps it until bodies come or go: no ancestor can be
    // nearer.
    const bool kept = record.body && record.targetGeneration == _bodiesGeneration && record.body->rigidbody &&
                      &record.body->rigidbody->sceneObject() == &record.collider->sceneObject();
    BodyRecord* target = kept ? record.body : TargetBody(record);
    record.targetGeneration = _bodiesGeneration;
    if (record.body != target) {
        // Has to run while record.body still names the old body, which is the one that holds these
        // fixtures.
        DestroyFixtures(record);
        if (record.body && record.body->owner == &record) {
            record.body->owner = nullptr;
            record.body->removed = true; // an empty static body, dropped at the next flush
        }
        record.body = target;
    }
    Collider2D& collider = *record.collider;
    FixtureKey key;
    key.body = target;
    key.version = collider._geometryVersion;
    const Engine::Transform& bodyTransform = SourceTransform(*target);
    if (target->owner == &record || &bodyTransform == &collider.transform()) {
        // On the body's own object: no offset (what the difference of the two poses gives).
        Engine::Vector3 scale = collider.transform().lossyScale();
        key.scale = {scale.x, scale.y};
    } else {
        Pose pose = PoseOf(collider.transform(), record.angle);
        Pose bodyPose = PlaceOf(bodyTransform, target->angle);
        key.scale = pose.scale;
        // Expresses the collider's place in the body's frame. With the body at (2, 0) turned by 90
        // degrees and the collider at (2, 1), the difference (0, 1) turned back by 90 degrees
        // gives (1, 0).
        key.position = Rotate(pose.position - bodyPose.position, -bodyPose.angle);
        key.angle = pose.angle - bodyPose.angle;
    }
    const FixtureKey& built = record.built;
    // Compared with tolerance, because the relative pose of a child is computed afresh from world
    // poses and rounding alone would otherwise rebuild the fixtures as the body moves.
    bool same = built.body == key.body && built.version == key.version && Near(built.position, key.position) &&
                NearAngle(built.angle, key.angle) && Near(built.scale, key.scale);
    int layer = collider.sceneObject().layer();
    bool layerChanged = layer != record.layer;
    // Updated before the fixtures are built or refiltered, since ShouldCollide reads the layer
    // from the record.
    record.layer = layer;
    if (!same)
        BuildFixtures(record, key);
    else if (layerChanged)
        for (b2Fixture* fixture : record.fixtures)
            fixture->Refilter();
}

void PhysicsWorld::BuildFixtures(ColliderRecord& record, const FixtureKey& key) {
    DestroyFixtures(record);
    // Set after DestroyFixtures, which clears it.
    record.built = key;
    Collider2D& collider = *record.collider;
    record.trigger = collider.isTrigger();
    b2Body* body = key.body->body;
    // Brings the shape into the body's frame with the scale applied, so everything below is in
    // body coordinates.
    ColliderShape shape = collider.LocalShape().Mapped(key.position, key.angle, key.scale);

    b2FixtureDef def;
    def.friction = kFriction;
    def.density = record.trigger ? 0.0f : 1.0f; // triggers do not move the centre of mass
    def.isSensor = record.trigger;
    // This is how RecordOf gets from a fixture back to its collider; DropRemoved therefore
    // destroys the fixtures before it frees the record.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    auto add = [&](const b2Shape& b2shape) {
        // Box2D clones the shape when it creates the fixture, so a local one is enough.
        def.shape = &b2shape;
        record.fixtures.push_back(body->CreateFixture(&def));
    };
    auto addPolygon = [&](const std::vector<b2Vec2>& points) {
        // The collider may end up with no fixture at all. It still counts as built and is not
        // tried again until its key changes.
        if (!Hullable(points))
            return;
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        add(polygon);
    };
    switch (shape.kind) {
    case ColliderShape::Kind::ConvexPolygon: {
        std::vector<b2Vec2> points;
        for (Vector2 p : shape.points)
            points.push_back(ToB2(p));
        addPolygon(points);
        break;
    }
    case ColliderShape::Kind::Circle:
        if (shape.radius > b2_linearSlop) {
            b2CircleShape circle;
            circle.m_p = ToB2(shape.center);
            circle.m_radius = shape.radius;
            add(circle);
        }
        break;
    case ColliderShape::Kind::Polyline:
        // One edge for each neighbouring pair, so three points give two. Adding to i instead of
        // subtracting from the size keeps an empty list from wrapping around.
        for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
            b2Vec2 a = ToB2(shape.points[i]), b = ToB2(shape.points[i + 1]);
            // A segment shorter than the slop is left out, and the next one starts from its far
            // end.
            if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop)
                continue;
            b2EdgeShape edge;
            edge.SetTwoSided(a, b);
            add(edge);
        }
        break;
    case ColliderShape::Kind::SolidPolygon:
        // Box2D polygons are convex, so the outline goes in as triangles; those too thin to hull
        // are left out.
        for (const auto& triangle : Triangulate(shape.points))
            addPolygon({ToB2(triangle[0]), ToB2(triangle[1]), ToB2(triangle[2])});
        break;
    }
    // Static bodies owned by a collider carry no mass and need no update.
    if (key.body->rigidbody)
        key.body->massDirty = true;
}

void PhysicsWorld::DestroyFixtures(ColliderRecord& record) {
    if (record.body && record.body->body) {
        for (b2Fixture* fixture : record.fixtures)
            record.body->body->DestroyFixture(fixture);
        if (record.body->rigidbody)
            record.body->massDirty = true;
    }
    record.fixtures.clear();
    // Forgetting the key makes the next sync rebuild the fixtures.
    record.built = {};
}

void PhysicsWorld::ApplyMass(BodyRecord& record) {
    record.massDirty = false;
    if (!record.body || !record.rigidbody)
        return;
    b2Body* body = record.body;
    // Solid fixtures have density 1, so the mass computed here equals their total area.
    body->ResetMassData();
    if (body->GetType() != b2_dynamicBody)
        return;
    float mass = record.rigidbody->_mass;
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia grows in proportion to mass: fixtures of area 2 on a body of mass 10 have it
        // multiplied by 5. The centre of mass stays where the fixtures put it.
        data.I *= mass / data.mass;
    } else {
        // Only edges or triggers: no area to weigh, turn like a small disc.
        data.center.SetZero();
        // For a solid disc this matches a radius of about 0.45.
        data.I = mass * 0.1f;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

// Step.

void PhysicsWorld::Step(float dt) {
    // PrepareMoves divides by dt, so zero must not get through.
    if (dt <= 0.0f)
        return;
    Flush();
    PrepareMoves(dt);
    // Refilled by BeginContact during the solve, so afterwards it describes only contacts that
    // began in this step.
    _beginVelocities.clear();
    _world.Step(dt, kVelocityIterations, kPositionIterations);
    // Requested moves are completed before the poses are written back, and both happen before the
    // events, so callbacks see the transforms as the step left them.
    FinishMoves();
    WriteBack();
    _contacts.Update(*this);
}

void PhysicsWorld::PrepareMoves(float dt) {
    for (auto& record : _bodies) {
        if (!record->moving || !record->body)
            continue;
        b2Body* body = record->body;
        if (body->GetType() == b2_staticBody) {
            // A static body ignores velocity and is placed directly. It has no velocity to keep,
            // and FinishMoves skips it to match.
            body->SetTransform(ToB2(record->moveTarget), body->GetAngle());
            continue;
        }
        record->keptVelocity = body->GetLinearVelocity();
        // Borrows the velocity that covers the way in one step, so the body pushes and is stopped
        // like any moving one. From (1, 0) to (1.5, 0) with dt = 0.02 that is 25 units per second.
        body->SetLinearVelocity((1.0f / dt) * (ToB2(record->moveTarget) - body->GetPosition()));
    }
}

void PhysicsWorld::FinishMoves() {
    for (auto& record : _bodies) {
        if (!record->moving)
            continue;
        // Cleared before the checks below, so a request is used up by one step even if the body is
        // static or missing.
        record->moving = false;
        b2Body* body = record->body;
        if (!body || body->GetType() == b2_staticBody)
            continue;
        // A kinematic body is not stopped by contacts, so it is set exactly on its target,
        // whatever rounding or Box2D's limit on travel per step left over. A dynamic body stays
        // where the solver brought it.
        if (body->GetType() == b2_kinematicBody)
            body->SetTransform(ToB2(record->moveTarget), body->GetAngle());
        // The borrowed velocity ends with the move; changes the solver made to it meanwhile are
        // discarded too.
        body->SetLinearVelocity(record->keptVelocity);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& record : _bodies) {
        // Static and disabled bodies are not moved by the solver, and bodies without a rigidbody
        // follow their collider's transform instead.
        if (!record->rigidbody || !record->body || !record->body->IsEnabled() ||
            record->body->GetType() == b2_staticBody)
            continue;
        Engine::Transform& transform = record->rigidbody->transform();
        b2Vec2 p = record->body->GetPosition();
        Vector2 position{p.x, p.y};
        float angle = Degrees(record->body->GetAngle());
        if (!Near(position, record->syncedPosition))
            transform.SetPosition({position.x, position.y, transform.position().z});
        if (!NearAngle(angle, record->syncedAngle)) {
            // Only the turn about z comes from physics; the other two angles are kept.
            Engine::Vector3 euler = transform.eulerAngles();
            transform.SetEulerAngles({euler.x, euler.y, angle});
        }
        record->syncedPosition = position;
        record->syncedAngle = angle;
    }
}

// Settings and filtering.

Vector2 PhysicsWorld::gravity() const {
    b2Vec2 g = _world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    _world.SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both layers are checked before anything is written, so a throw leaves the matrix unchanged.
    std::size_t ia = Index(a), ib = Index(b);
    if (collide) {
        // The matrix is kept symmetric: for layers 2 and 5, bit 5 is set in row 2 and bit 2 in row
        // 5.
        _layerMasks[ia] |= 1u << ib;
        _layerMasks[ib] |= 1u << ia;
    } else {
        _layerMasks[ia] &= ~(1u << ib);
        _layerMasks[ib] &= ~(1u << ia);
    }
    _filtersDirty = true;
}

void PhysicsWorld::SetLayerMask(int layer, int mask) {
    std::size_t index = Index(layer);
    // Goes through all 32 layers to update their rows as well. With mask 5 for layer 1, rows 0 and
    // 2 gain bit 1 and the other rows lose it.
    for (int other = 0; other < LayerMask::kLayerCount; ++other)
        SetLayersCollide(static_cast<int>(index), other, LayerMask::Contains(mask, other));
}

bool PhysicsWorld::PairIgnored(int idA, int idB) const {
    // Pairs are stored with the smaller id first, so (7, 3) and (3, 7) are the same entry.
    return _ignoredPairs.contains({std::min(idA, idB), std::max(idA, idB)});
}

void PhysicsWorld::SetPairIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
    int idA = a.GetInstanceID(), idB = b.GetInstanceID();
    std::pair key{std::min(idA, idB), std::max(idA, idB)};
    if (ignore)
        _ignoredPairs.insert(key);
    else
        _ignoredPairs.erase(key);
    _filtersDirty = true;
}

// Does not set _filtersDirty, so forgetting a pair does not by itself refilter fixtures that are
// still in the world.
void PhysicsWorld::ForgetPairs(int colliderId) {
    std::erase_if(_ignoredPairs, [colliderId](const std::pair<int, int>& pair) {
        return pair.first == colliderId || pair.second == colliderId;
    });
}

ColliderRecord* PhysicsWorld::RecordOf(const b2Fixture* fixture) {
    // Box2D offers the user data only on a mutable fixture.
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    return RecordOf(fixture)->collider;
}

bool PhysicsWorld::CanTouch(const ColliderRecord& a, const ColliderRecord& b) const {
    // Colliders on the same body never touch each other, and one that was removed or has no body
    // yet touches nothing.
    if (!a.collider || !b.collider || !a.body || !b.body || a.body == b.body || !a.body->body || !b.body->body)
        return false;
    const b2Body& bodyA = *a.body->body;
    const b2Body& bodyB = *b.body->body;
    if (!bodyA.IsEnabled() || !bodyB.IsEnabled())
        return false;
    // Only a static pair is ruled out. Static with kinematic is allowed here, though Box2D makes
    // no contact for it.
    if (bodyA.GetType() == b2_staticBody && bodyB.GetType() == b2_staticBody)
        return false;
    return LayersCollide(a.layer, b.layer) && !PairIgnored(a.id, b.id);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    ColliderRecord* recordA = RecordOf(a);
    ColliderRecord* recordB = RecordOf(b);
    // Trigger contacts are found by overlap tests after each step (Box2D skips static-kinematic pairs).
    if (!recordA->collider || !recordB->collider || recordA->trigger || recordB->trigger)
        return false;
    // Uses the layers as of the last flush, which is why a layer change must be followed by a
    // refilter.
    return LayersCollide(recordA->layer, recordB->layer) && !PairIgnored(recordA->id, recordB->id);
}

namespace {

// Removes `contact` from an unordered list; whether it was there.
bool Erase(std::vector<b2Contact*>& list, b2Contact* contact) {
    // Fills the gap with the last element instead of shifting the rest, which is why the lists
    // have no order.
    auto it = std::find(list.begin(), list.end(), contact);
    if (it == list.end())
        return false;
    *it = list.back();
    list.pop_back();
    return true;
}

} // namespace

const std::pair<b2Vec2, b2Vec2>* PhysicsWorld::BeginVelocities(b2Contact* contact) const {
    // Null means the contact did not begin in this step. The pointer leads into the list and holds
    // only until the list changes.
    for (const Begun& begun : _beginVelocities)
        if (begun.contact == contact)
            return &begun.velocities;
    return nullptr;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    // Waits here for its first PreSolve, where the one-way decision is made.
    _undecided.push_back(contact);
    // Taken now because the solver has not yet answered this contact; afterwards the impact speed
    // would be gone.
    std::pair<b2Vec2, b2Vec2> velocities{contact->GetFixtureA()->GetBody()->GetLinearVelocity(),
                                         contact->GetFixtureB()->GetBody()->GetLinearVelocity()};
    // Keeps one entry per contact, holding the latest beginning.
    for (Begun& begun : _beginVelocities)
        if (begun.contact == contact) {
            begun.velocities = velocities;
            return;
        }
    _beginVelocities.push_back({contact, velocities});
}

// Box2D also calls this when a touching contact is destroyed along with its fixture or body.
// Without the cleanup the lists would hold pointers to freed contacts, and a new contact at the
// same address would inherit the old decision.
void PhysicsWorld::EndContact(b2Contact* contact) {
    Erase(_undecided, contact);
    Erase(_passing, contact);
    std::erase_if(_beginVelocities, [contact](const Begun& begun) { return begun.contact == contact; });
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    if (std::find(_passing.begin(), _passing.end(), contact) != _passing.end()) {
        // Box2D enables a contact again at each update, so it has to be switched off every time
        // for as long as it lasts.
        contact->SetEnabled(false);
        return;
    }
    // No longer undecided and not passing means it was judged solid earlier.
    if (!Erase(_undecided, contact))
        return;
    // A contact is judged once, as it begins: a body half way through a one-way platform keeps passing.
    auto effectorOf = [](const b2Fixture* fixture) -> const PlatformEffector2D* {
        Collider2D* collider = ColliderOf(fixture);
        return collider ? collider->GetComponent<PlatformEffector2D>() : nullptr;
    };
    const PlatformEffector2D* effectorA = effectorOf(contact->GetFixtureA());
    const PlatformEffector2D* effectorB = effectorOf(contact->GetFixtureB());
    if (!effectorA && !effectorB)
        return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold); // normal from A to B
    // Each effector gets the normal pointing away from its own collider. A platform below a body
    // sees (0, 1) as A; as B the manifold gives (0, -1), which is negated to the same. With two
    // effectors both must accept.
    bool solid = (!effectorA || effectorA->AcceptsContact(manifold.normal.x, manifold.normal.y)) &&
                 (!effectorB || effectorB->AcceptsContact(-manifold.normal.x, -manifold.normal.y));
    if (solid)
        return;
    // Remembered until EndContact, so the body passes all the way through even if a later normal
    // would be accepted.
    _passing.push_back(contact);
    contact->SetEnabled(false);
}

} // namespace Engine::Physics2D::Detail
