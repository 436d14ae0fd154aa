#pragma once

// Internal to the physics library: the Box2D world behind the Physics2D types.

#include "platform/engine/Signal.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/ContactTracker.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::Physics2D {
class Collider2D;
} // namespace Engine::Physics2D

namespace Engine::Physics2D::Detail {

struct BodyRecord;

// The z angle of a transform's world rotation, worked out again only when the rotation changed: poses are read
// every step and seldom turn.
struct AngleMemo {
    Engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f}; // none: no rotation is the zero quaternion
    float degrees = 0.0f;
    float Of(const Engine::Quaternion& now) {
        if (now.x != rotation.x || now.y != rotation.y || now.z != rotation.z || now.w != rotation.w) {
            rotation = now;
            degrees = now.eulerAngles().z;
        }
        return degrees;
    }
};

// Where a collider's fixtures were built: rebuilt when any of it changes.
struct FixtureKey {
    BodyRecord* body = nullptr;
    Engine::Vector2 position; // collider pose relative to the body
    float angle = 0.0f;
    Engine::Vector2 scale;
    std::uint64_t version = ~std::uint64_t{0};
};

struct ColliderRecord {
    Collider2D* collider = nullptr; // null once it left the world; the record goes at the next flush
    int id = 0;
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    FixtureKey built;
    int layer = 0;
    bool trigger = false;
    AngleMemo angle;
    ReceiverCache receivers;
    std::uint64_t targetGeneration = ~std::uint64_t{0}; // the bodies' generation `body` was found in
};

struct BodyRecord {
    Rigidbody2D* rigidbody = nullptr; // set for a rigid body
    ColliderRecord* owner = nullptr;  // set for the static body of one collider
    bool removed = false;
    b2Body* body = nullptr;
    Engine::Vector2 syncedPosition; // last pose exchanged with the transform
    float syncedAngle = 0.0f;       // degrees
    bool massDirty = false;
    bool moving = false;
    Engine::Vector2 moveTarget;
    b2Vec2 keptVelocity{0.0f, 0.0f};
    AngleMemo angle; // of the transform the body follows
};

class PhysicsWorld final : public b2ContactFilter, public b2ContactListener {
public:
    // The world of this frame loop: the first use after a loop reset starts with default settings and
    // subscribes the step to the fixed step again.
    static PhysicsWorld& Get();
    // False once the process tears the world down (objects freed later leave it alone).
    static bool Alive();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider2D& collider);
    // With `sendExits` the collider's contacts end now with exit events (disable); without, silently (freed).
    void RemoveCollider(Collider2D& collider, bool sendExits);
    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    // Applies what changed since the last flush: records added or removed, teleports, geometry, layers,
    // filters. Does nothing while contacts are being dispatched (changes made by callbacks wait).
    void Flush();
    void Step(float dt);

    // Settings.
    Engine::Vector2 gravity() const;
    void SetGravity(Engine::Vector2 gravity);
    bool queriesHitTriggers = true;
    bool LayersCollide(int a, int b) const { return (_layerMasks[Index(a)] >> Index(b)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    int LayerMaskOf(int layer) const { return static_cast<int>(_layerMasks[Index(layer)]); }
    void SetLayerMask(int layer, int mask);
    bool PairIgnored(int idA, int idB) const;
    void SetPairIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
    // Drops the ignored pairs of a collider that is freed.
    void ForgetPairs(int colliderId);

    // Whether two records may touch at all: different bodies, not both static, both simulated, and allowed
    // by the layer matrix and the ignored pairs.
    bool CanTouch(const ColliderRecord& a, const ColliderRecord& b) const;
    static ColliderRecord* RecordOf(const b2Fixture* fixture);
    // A live record's collider, or null.
    static Collider2D* ColliderOf(const b2Fixture* fixture);
    // The receivers found on the collider's object, or null for a collider outside the world.
    static ReceiverCache* ReceiversOf(Collider2D& collider);
    // The nearest enabled Rigidbody2D on the object or an ancestor (Collider2D::attachedRigidbody).
    Rigidbody2D* AttachedRigidbody(const Engine::SceneObject& object);
    b2World& world() { return _world; }
    ContactTracker& contacts() { return _contacts; }
    const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return _colliders; }
    // Body velocities when a contact began in the last step.
    const std::pair<b2Vec2, b2Vec2>* BeginVelocities(b2Contact* contact) const;

    // Gives the body the mass of its Rigidbody2D whatever its fixtures (Box2D recomputes it on many changes).
    void ApplyMass(BodyRecord& record);
    static b2BodyType ToBodyType(RigidbodyType2D type);

    // b2ContactFilter, b2ContactListener.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    static std::size_t Index(int layer);
    void ResetSettings();
    void DropRemoved();
    void CreateBody(BodyRecord& record);
    void SyncPose(BodyRecord& record);
    void SyncCollider(ColliderRecord& record);
    void BuildFixtures(ColliderRecord& record, const FixtureKey& key);
    void DestroyFixtures(ColliderRecord& record);
    void ApplyPending(BodyRecord& record);
    void PrepareMoves(float dt);
    void FinishMoves();
    void WriteBack();
    BodyRecord* TargetBody(ColliderRecord& record);
    BodyRecord* StaticBodyOf(ColliderRecord& record);
    // The enabled Rigidbody2Ds of an object, from an index kept since bodies last came or went.
    struct RigidbodiesOn {
        Rigidbody2D* first = nullptr;
        bool several = false; // then they are looked up on the object, in component order
    };
    // Null when the object has none.
    const RigidbodiesOn* RigidbodiesOf(const Engine::SceneObject& object);

    b2World _world;
    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    ContactTracker _contacts;
    std::array<std::uint32_t, LayerMask::kLayerCount> _layerMasks{};
    std::set<std::pair<int, int>> _ignoredPairs;
    bool _filtersDirty = false;
    // One-way platforms: contacts begun this step and still undecided, and contacts passing through. Few at a time,
    // so plain lists that keep their room from step to step.
    std::vector<b2Contact*> _undecided;
    std::vector<b2Contact*> _passing;
    struct Begun {
        b2Contact* contact;
        std::pair<b2Vec2, b2Vec2> velocities;
    };
    std::vector<Begun> _beginVelocities;
    // Sorted by object: a few dozen entries, searched several times a step.
    std::vector<std::pair<const Engine::SceneObject*, RigidbodiesOn>> _rigidbodies;
    bool _rigidbodiesDirty = true;
    // Counts the times rigid bodies came, went or got their Box2D body.
    std::uint64_t _bodiesGeneration = 0;
    std::weak_ptr<int> _loopToken;
    Engine::Subscription _fixedStep;
};

} // namespace Engine::Physics2D::Detail
