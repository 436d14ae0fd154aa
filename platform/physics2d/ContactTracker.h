#pragma once

// Internal to the physics library: contact state per pair of colliders and delivery of contact events.

#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collision2D.h"

#include <map>
#include <tuple>
#include <vector>

namespace Engine::Physics2D::Detail {

class PhysicsWorld;

class ContactTracker {
public:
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
    using Key = std::tuple<int, int, bool>;
    struct Pair {
        Engine::ObjectRef<Collider2D> a, b;
        // Whether each side was sent the enter: exits go only to sides that were, so that a receiver that
        // ends a contact inside its own enter does not leave the other side with an exit it never entered.
        bool toldA = false, toldB = false;
    };
    struct Found {
        Pair pair;
        std::vector<ContactPoint2D> contacts; // normals from a to b
        Engine::Vector2 velocityA, velocityB;
        bool begun = false; // velocities are those the bodies had as the contact began
    };
    struct Event {
        Phase phase;
        Key key;
        Found found; // for an exit, its pair is the ended pair with its told flags
    };

    void FindSolid(PhysicsWorld& world, std::map<Key, Found>& found) const;
    void FindTriggers(PhysicsWorld& world, std::map<Key, Found>& found) const;
    void Dispatch(const std::vector<Event>& events);
    void Deliver(const Event& event);
    static void SendTo(Collider2D& self, Collider2D& other, const Event& event, bool selfIsA);

    std::map<Key, Pair> _pairs;
    int _depth = 0;
};

} // namespace Engine::Physics2D::Detail
