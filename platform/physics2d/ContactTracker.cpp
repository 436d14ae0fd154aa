#include "platform/physics2d/ContactTracker.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>

namespace Engine::Physics2D::Detail {
namespace {

Engine::Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

Engine::Vector2 VelocityOf(const b2Fixture* fixture) {
    return ToVector(fixture->GetBody()->GetLinearVelocity());
}

class FixtureQuery final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// Runs receiver callbacks one by one, so that a receiver destroyed by an earlier one is skipped; a callback
// that throws is logged and the others still run.
template <class Receiver, class Call> void Notify(Engine::SceneObject& object, Call call) {
    std::vector<Engine::ObjectRef<Receiver>> receivers;
    for (Receiver* receiver : object.GetComponents<Receiver>())
        receivers.emplace_back(receiver);
    for (auto& receiver : receivers) {
        Receiver* target = receiver.Get();
        if (!target)
            continue;
        try {
            call(*target);
        } catch (...) {
            Runtime::Log::Exception(std::current_exception());
        }
    }
}

} // namespace

void ContactTracker::FindSolid(PhysicsWorld& world, std::map<Key, Found>& found) const {
    for (b2Contact* contact = world.world().GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled())
            continue;
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        ColliderRecord* recordA = PhysicsWorld::RecordOf(fixtureA);
        ColliderRecord* recordB = PhysicsWorld::RecordOf(fixtureB);
        if (!recordA->collider || !recordB->collider)
            continue;
        bool swap = recordA->id > recordB->id;
        if (swap) {
            std::swap(recordA, recordB);
            std::swap(fixtureA, fixtureB);
        }
        Found& entry = found[Key{recordA->id, recordB->id, false}];
        entry.pair = {recordA->collider, recordB->collider};
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Engine::Vector2 normal = ToVector(manifold.normal) * (swap ? -1.0f : 1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            entry.contacts.push_back({ToVector(manifold.points[i]), normal});
        if (auto* begun = world.BeginVelocities(contact)) {
            entry.velocityA = ToVector(swap ? begun->second : begun->first);
            entry.velocityB = ToVector(swap ? begun->first : begun->second);
            entry.begun = true;
        } else if (!entry.begun) {
            entry.velocityA = VelocityOf(fixtureA);
            entry.velocityB = VelocityOf(fixtureB);
        }
    }
}

void ContactTracker::FindTriggers(PhysicsWorld& world, std::map<Key, Found>& found) const {
    for (const auto& record : world.colliders()) {
        if (!record->collider || !record->trigger || !record->body || !record->body->body ||
            !record->body->body->IsEnabled())
            continue;
        for (b2Fixture* fixture : record->fixtures) {
            FixtureQuery query;
            world.world().QueryAABB(&query, fixture->GetAABB(0));
            for (b2Fixture* candidate : query.found) {
                ColliderRecord* other = PhysicsWorld::RecordOf(candidate);
                if (other == record.get() || !world.CanTouch(*record, *other))
                    continue;
                bool lowFirst = record->id < other->id;
                Key key{std::min(record->id, other->id), std::max(record->id, other->id), true};
                if (found.contains(key))
                    continue;
                if (!b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, fixture->GetBody()->GetTransform(),
                                   candidate->GetBody()->GetTransform()))
                    continue;
                Found& entry = found[key];
                entry.pair =
                    lowFirst ? Pair{record->collider, other->collider} : Pair{other->collider, record->collider};
            }
        }
    }
}

void ContactTracker::Update(PhysicsWorld& world) {
    std::map<Key, Found> found;
    FindSolid(world, found);
    FindTriggers(world, found);

    std::vector<Event> events;
    for (auto& [key, pair] : _pairs)
        if (!found.contains(key))
            events.push_back({Phase::Exit, key, Found{pair, {}, {}, {}, false}});
    for (auto& [key, entry] : found)
        if (!_pairs.contains(key))
            events.push_back({Phase::Enter, key, entry});
    for (auto& [key, entry] : found)
        if (_pairs.contains(key))
            events.push_back({Phase::Stay, key, entry});

    std::map<Key, Pair> next;
    for (auto& [key, entry] : found) {
        Pair pair = entry.pair;
        if (auto old = _pairs.find(key); old != _pairs.end()) {
            pair.toldA = old->second.toldA;
            pair.toldB = old->second.toldB;
        }
        next.emplace(key, pair);
    }
    _pairs = std::move(next);
    Dispatch(events);
}

void ContactTracker::Remove(int colliderId, bool sendExits) {
    std::vector<Event> events;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (std::get<0>(it->first) == colliderId || std::get<1>(it->first) == colliderId) {
            events.push_back({Phase::Exit, it->first, Found{it->second, {}, {}, {}, false}});
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (sendExits)
        Dispatch(events);
}

bool ContactTracker::Touching(int idA, int idB) const {
    int low = std::min(idA, idB), high = std::max(idA, idB);
    return _pairs.contains(Key{low, high, true}) || _pairs.contains(Key{low, high, false});
}

std::vector<Collider2D*> ContactTracker::TouchingOf(int colliderId) const {
    std::vector<Collider2D*> touching;
    for (auto& [key, pair] : _pairs) {
        Collider2D* other = std::get<0>(key) == colliderId   ? pair.b.Get()
                            : std::get<1>(key) == colliderId ? pair.a.Get()
                                                             : nullptr;
        if (other)
            touching.push_back(other);
    }
    return touching;
}

void ContactTracker::Dispatch(const std::vector<Event>& events) {
    struct Depth {
        int& depth;
        explicit Depth(int& d)
            : depth(++d) {}
        ~Depth() { --depth; }
    } depth(_depth);
    for (const Event& event : events)
        Deliver(event);
}

void ContactTracker::Deliver(const Event& event) {
    if (event.phase == Phase::Exit) {
        const Pair& pair = event.found.pair;
        if (Collider2D* a = pair.a.Get(), *b = pair.b.Get(); a && b && pair.toldA)
            SendTo(*a, *b, event, true);
        if (Collider2D* a = pair.a.Get(), *b = pair.b.Get(); a && b && pair.toldB)
            SendTo(*b, *a, event, false);
        return;
    }
    for (bool toA : {true, false}) {
        // Looked up again for each side: a receiver may have ended the pair (an enter or stay then stops).
        auto it = _pairs.find(event.key);
        if (it == _pairs.end())
            return;
        Pair& pair = it->second;
        Collider2D* a = pair.a.Get();
        Collider2D* b = pair.b.Get();
        if (!a || !b)
            return;
        bool& told = toA ? pair.toldA : pair.toldB;
        if (event.phase == Phase::Enter)
            told = true;
        else if (!told)
            continue;
        if (toA)
            SendTo(*a, *b, event, true);
        else
            SendTo(*b, *a, event, false);
    }
}

void ContactTracker::SendTo(Collider2D& self, Collider2D& other, const Event& event, bool selfIsA) {
    Engine::SceneObject& object = self.sceneObject();
    if (std::get<2>(event.key)) {
        Notify<ITriggerReceiver2D>(object, [&](ITriggerReceiver2D& receiver) {
            switch (event.phase) {
            case Phase::Enter:
                receiver.OnTriggerEnter2D(other);
                break;
            case Phase::Stay:
                receiver.OnTriggerStay2D(other);
                break;
            case Phase::Exit:
                receiver.OnTriggerExit2D(other);
                break;
            }
        });
        return;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    if (event.phase != Phase::Exit) {
        const Found& found = event.found;
        collision.relativeVelocity = selfIsA ? found.velocityA - found.velocityB : found.velocityB - found.velocityA;
        for (const ContactPoint2D& contact : found.contacts)
            collision.contacts.push_back({contact.point, selfIsA ? -contact.normal : contact.normal});
    }
    Notify<ICollisionReceiver2D>(object, [&](ICollisionReceiver2D& receiver) {
        switch (event.phase) {
        case Phase::Enter:
            receiver.OnCollisionEnter2D(collision);
            break;
        case Phase::Stay:
            receiver.OnCollisionStay2D(collision);
            break;
        case Phase::Exit:
            receiver.OnCollisionExit2D(collision);
            break;
        }
    });
}

} // namespace Engine::Physics2D::Detail
