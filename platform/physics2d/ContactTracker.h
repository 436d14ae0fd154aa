#pragma once

// Internal to the physics library: contact state per pair of colliders and delivery of contact events.

#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collision2D.h"

#include <box2d/box2d.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Physics2D::Detail {

class PhysicsWorld;
struct ColliderRecord;

// The receivers on a collider's object, looked up again only when components were added or removed somewhere.
struct ReceiverCache {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Engine::ObjectRef<ITriggerReceiver2D>> triggers;
    std::vector<Engine::ObjectRef<ICollisionReceiver2D>> collisions;
};

// Steps reuse their buffers, so a warm step allocates nothing; a step or a dispatch started from inside a callback
// takes buffers of its own.
class ContactTracker {
public:
    ContactTracker();
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // Finds the pairs touching after a step, compares them with the last step's and delivers exit, enter and
    // stay events, in that order.
    void Update(PhysicsWorld& world);
    // Ends every contact of the collider now; with `sendExits` the exit events are delivered first.
    void Remove(int colliderId, bool sendExits);
    void Clear() { _pairs.clear(); }

    bool Touching(int idA, int idB) const;
    // Colliders touching the collider with that id.
    std::vector<Collider2D*> TouchingOf(int colliderId) const;
    bool dispatching() const { return _depth > 0; }

private:
    enum class Phase { Enter, Stay, Exit };
    // Lower instance id first; a pair can be touching as a trigger pair or a solid pair, tracked apart.
    struct Key {
        int a = 0;
        int b = 0;
        bool trigger = false;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Pair {
        Engine::ObjectRef<Collider2D> a, b;
        // Whether each side was sent the enter: exits go only to sides that were, so that a receiver that
        // ends a contact inside its own enter does not leave the other side with an exit it never entered.
        bool toldA = false, toldB = false;
    };
    struct Tracked {
        Key key;
        Pair pair;
    };
    struct Found {
        Key key;
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        // Contact points, normals from a to b, in the step's points buffer.
        std::size_t firstPoint = 0;
        std::size_t pointCount = 0;
        Engine::Vector2 velocityA, velocityB;
        bool begun = false; // velocities are those the bodies had as the contact began
    };
    // One solid Box2D contact, before the contacts of a pair of colliders are merged.
    struct Touch {
        Key key;
        std::size_t order = 0; // in the world's contact list
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        ContactPoint2D points[b2_maxManifoldPoints];
        int pointCount = 0;
        Engine::Vector2 velocityA, velocityB;
        bool begun = false;
    };
    struct Event {
        Phase phase;
        Key key;
        std::size_t index; // into the found pairs, or for an exit into the ended pairs
    };
    struct Buffers;
    class Borrowed;

    void FindSolid(PhysicsWorld& world, Buffers& step) const;
    void FindTriggers(PhysicsWorld& world, Buffers& step) const;
    void Dispatch(Buffers& step);
    void Deliver(const Event& event, Buffers& step);
    void SendTo(Collider2D& self, Collider2D& other, const Event& event, Buffers& step, bool selfIsA);
    template <class Receiver, class Call> void Notify(Collider2D& self, Buffers& step, Call call);
    // Index of the tracked pair with that key, or the end.
    std::size_t Find(const Key& key) const;

    std::vector<Tracked> _pairs; // sorted by key
    int _depth = 0;
    std::vector<std::unique_ptr<Buffers>> _spare;
};

} // namespace Engine::Physics2D::Detail
