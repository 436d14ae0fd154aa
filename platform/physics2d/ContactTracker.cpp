/*
 * Turns the physics library's contacts into enter, stay and exit callbacks for pairs of colliders.
 * Update gathers solid contacts and trigger overlaps, each sorted by key, merges them, compares
 * the result with the pairs kept from before, and stores the new pairs before it sends events.
 * Remove ends the pairs of one collider at other times. A callback may itself lead to Remove, so
 * each run works in buffers of its own, and events name their pairs by key and index, not by
 * address.
 */
#include "platform/physics2d/ContactTracker.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace Engine::Physics2D::Detail {
namespace {

Engine::Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

// Linear velocity of the whole body; its spin adds nothing at the contact point.
Engine::Vector2 VelocityOf(const b2Fixture* fixture) {
    return ToVector(fixture->GetBody()->GetLinearVelocity());
}

// Collects the fixtures of an area query into a buffer it does not own.
class FixtureQuery final : public b2QueryCallback {
public:
    explicit FixtureQuery(std::vector<b2Fixture*>& found)
        : _found(found) {
        // The caller reuses one buffer for many queries, so the previous results go first.
        _found.clear();
    }
    bool ReportFixture(b2Fixture* fixture) override {
        _found.push_back(fixture);
        // Returning false would end the query at the first fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& _found;
};

// Stores references instead of raw pointers, so that a receiver destroyed before its turn reads as
// null.
template <class Receiver>
void Collect(std::vector<Engine::ObjectRef<Receiver>>& into, const Engine::SceneObject& object) {
    into.clear();
    for (Receiver* receiver : object.GetComponents<Receiver>())
        into.emplace_back(receiver);
}

} // namespace

// What one update or dispatch works in.
struct ContactTracker::Buffers {
    std::vector<Touch> touches;
    // At most one entry per key, in key order. Once Update has merged the triggers in, the same
    // index fits `entered` and `next`.
    std::vector<Found> found;
    std::vector<Found> triggers;
    std::vector<Found> merged;
    // Points of all solid pairs back to back; each Found marks its own run with firstPoint and
    // pointCount.
    std::vector<ContactPoint2D> points;
    std::vector<bool> entered;  // per found pair: new this step
    std::vector<Tracked> ended; // the pairs of the exit events
    std::vector<Event> events;
    std::vector<Tracked> next;
    std::vector<b2Fixture*> query;
    // The receivers of one delivery, as they were when it began, and the collision they are handed.
    std::vector<Engine::ObjectRef<ITriggerReceiver2D>> triggerReceivers;
    std::vector<Engine::ObjectRef<ICollisionReceiver2D>> collisionReceivers;
    Collision2D collision;

    // Clearing vectors keeps their capacity for the next step. The members left out are reset
    // where they are used: `query` by FixtureQuery, the receiver lists by Notify, the collision by
    // SendTo.
    void Clear() {
        touches.clear();
        found.clear();
        triggers.clear();
        merged.clear();
        points.clear();
        entered.clear();
        ended.clear();
        events.clear();
        next.clear();
    }
};

// Buffers taken from the spare ones for the scope's life.
class ContactTracker::Borrowed {
public:
    // A run nested in a callback finds the outer run's buffers already taken and gets another set,
    // so the events still being sent stay untouched.
    explicit Borrowed(ContactTracker& tracker)
        : _tracker(tracker) {
        if (tracker._spare.empty()) {
            _buffers = std::make_unique<Buffers>();
        } else {
            _buffers = std::move(tracker._spare.back());
            tracker._spare.pop_back();
        }
        _buffers->Clear();
    }
    // Runs on an exception too, so the set goes back to the spares, whose number grows only to the
    // deepest nesting reached.
    ~Borrowed() {
        _buffers->Clear();
        _tracker._spare.push_back(std::move(_buffers));
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    Buffers& operator*() { return *_buffers; }

private:
    ContactTracker& _tracker;
    std::unique_ptr<Buffers> _buffers;
};

ContactTracker::ContactTracker() = default;
// Defined here, where Buffers is complete, because destroying the unique_ptrs in `_spare` needs
// the full type.
ContactTracker::~ContactTracker() = default;

void ContactTracker::FindSolid(PhysicsWorld& world, Buffers& step) const {
    std::size_t order = 0;
    for (b2Contact* contact = world.world().GetContactList(); contact; contact = contact->GetNext()) {
        // The library also lists contacts whose bounding boxes overlap while the shapes do not
        // meet.
        if (!contact->IsTouching() || !contact->IsEnabled())
            continue;
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        ColliderRecord* recordA = PhysicsWorld::RecordOf(fixtureA);
        ColliderRecord* recordB = PhysicsWorld::RecordOf(fixtureB);
        if (!recordA->collider || !recordB->collider)
            continue;
        // The lower id comes first, so a pair has the same key whichever fixture the library names
        // first: ids 9 and 4 give {4, 9, false}, with records and fixtures swapped to match.
        bool swap = recordA->id > recordB->id;
        if (swap) {
            std::swap(recordA, recordB);
            std::swap(fixtureA, fixtureB);
        }
        Touch& touch = step.touches.emplace_back();
        touch.key = {recordA->id, recordB->id, false};
        // std::sort may reorder equal keys; the position in the contact list settles ties.
        touch.order = order++;
        touch.a = recordA;
        touch.b = recordB;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The library's normal points from its fixture A to its B. Flipping it on a swap makes it
        // point from touch.a to touch.b, which SendTo relies on.
        Engine::Vector2 normal = ToVector(manifold.normal) * (swap ? -1.0f : 1.0f);
        touch.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < touch.pointCount; ++i)
            touch.points[i] = {ToVector(manifold.points[i]), normal};
        // These velocities are in the contact's own fixture order and must be swapped here,
        // whereas fixtureA and fixtureB in the other branch are swapped already.
        if (auto* begun = world.BeginVelocities(contact)) {
            touch.velocityA = ToVector(swap ? begun->second : begun->first);
            touch.velocityB = ToVector(swap ? begun->first : begun->second);
            touch.begun = true;
        } else {
            touch.velocityA = VelocityOf(fixtureA);
            touch.velocityB = VelocityOf(fixtureB);
        }
    }
    // The contacts of one pair of colliders merge in contact-list order: their points in turn, the velocities of
    // the last one that began this step, else of the last one.
    std::sort(step.touches.begin(), step.touches.end(),
              [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
    for (const Touch& touch : step.touches) {
        if (step.found.empty() || step.found.back().key != touch.key) {
            Found& entry = step.found.emplace_back();
            entry.key = touch.key;
            entry.a = touch.a;
            entry.b = touch.b;
            // Sorting has put a pair's touches side by side, so its points form one unbroken run
            // from here.
            entry.firstPoint = step.points.size();
        }
        Found& entry = step.found.back();
        for (int i = 0; i < touch.pointCount; ++i)
            step.points.push_back(touch.points[i]);
        entry.pointCount += static_cast<std::size_t>(touch.pointCount);
        // With three touches of which only the second began, the first sets the velocities, the
        // second replaces them and the third leaves them alone.
        if (touch.begun || !entry.begun) {
            entry.velocityA = touch.velocityA;
            entry.velocityB = touch.velocityB;
            entry.begun = touch.begun;
        }
    }
}

// Overlaps are searched for anew on each update: every fixture of a trigger asks the world for
// fixtures near it, and the candidates are narrowed down from there.
void ContactTracker::FindTriggers(PhysicsWorld& world, Buffers& step) const {
    for (const auto& record : world.colliders()) {
        if (!record->collider || !record->trigger || !record->body || !record->body->body ||
            !record->body->body->IsEnabled())
            continue;
        // Marks where this trigger's own finds start, so the duplicate search below need not scan
        // those of earlier triggers.
        const std::size_t first = step.triggers.size();
        for (b2Fixture* fixture : record->fixtures) {
            FixtureQuery query(step.query);
            world.world().QueryAABB(&query, fixture->GetAABB(0));
            for (b2Fixture* candidate : step.query) {
                ColliderRecord* other = PhysicsWorld::RecordOf(candidate);
                // A collider built from several fixtures would otherwise find itself.
                if (other == record.get() || !world.CanTouch(*record, *other))
                    continue;
                bool lowFirst = record->id < other->id;
                Key key{std::min(record->id, other->id), std::max(record->id, other->id), true};
                // Another fixture of the same pair may have been found overlapping already.
                if (std::any_of(step.triggers.begin() + static_cast<std::ptrdiff_t>(first), step.triggers.end(),
                                [&](const Found& found) { return found.key == key; }))
                    continue;
                // The area query compares bounding boxes only, so the shapes themselves are tested
                // here, after the cheaper checks.
                if (!b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, fixture->GetBody()->GetTransform(),
                                   candidate->GetBody()->GetTransform()))
                    continue;
                Found& entry = step.triggers.emplace_back();
                entry.key = key;
                // a and b must follow the id order of the key, as the pair's two sides are later
                // told apart by it.
                entry.a = lowFirst ? record.get() : other;
                entry.b = lowFirst ? other : record.get();
            }
        }
    }
    // Two triggers touching are found from both sides.
    std::sort(step.triggers.begin(), step.triggers.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    // std::unique drops only neighbouring duplicates, hence the sort before it; the order is also
    // needed by the merge in Update.
    step.triggers.erase(std::unique(step.triggers.begin(), step.triggers.end(),
                                    [](const Found& x, const Found& y) { return x.key == y.key; }),
                        step.triggers.end());
}

// Binary search, so `_pairs` must stay sorted by key. Returns `_pairs.size()` when the key is
// absent.
std::size_t ContactTracker::Find(const Key& key) const {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Tracked& tracked, const Key& wanted) { return tracked.key < wanted; });
    return it != _pairs.end() && it->key == key ? static_cast<std::size_t>(it - _pairs.begin()) : _pairs.size();
}

void ContactTracker::Update(PhysicsWorld& world) {
    Borrowed borrowed(*this);
    Buffers& step = *borrowed;
    FindSolid(world, step);
    FindTriggers(world, step);
    // The trigger flag is part of the key, so a solid and a trigger entry for the same two
    // colliders stay separate.
    std::merge(step.found.begin(), step.found.end(), step.triggers.begin(), step.triggers.end(),
               std::back_inserter(step.merged), [](const Found& x, const Found& y) { return x.key < y.key; });
    std::swap(step.found, step.merged);

    // Both lists are sorted by key: one walk tells the pairs that ended, began and stayed.
    std::size_t old = 0;
    // For example, old keys (1, 2) and (3, 4) against found keys (3, 4) and (5, 6): the first
    // ends, (3, 4) stays, (5, 6) begins.
    for (std::size_t index = 0; index < step.found.size(); ++index) {
        const Found& entry = step.found[index];
        for (; old < _pairs.size() && _pairs[old].key < entry.key; ++old) {
            // An exit's index points into `ended`, and the size before the push is the slot the
            // pair is about to take. Enter and stay events index `found` instead.
            step.events.push_back({Phase::Exit, _pairs[old].key, step.ended.size()});
            step.ended.push_back(std::move(_pairs[old]));
        }
        if (old < _pairs.size() && _pairs[old].key == entry.key) {
            // Moving the old entry keeps its toldA and toldB flags, which decide who hears of
            // later stays and of the exit.
            step.next.push_back(std::move(_pairs[old++]));
            step.entered.push_back(false);
        } else {
            step.next.push_back({entry.key, Pair{entry.a->collider, entry.b->collider}});
            step.entered.push_back(true);
        }
    }
    for (; old < _pairs.size(); ++old) {
        step.events.push_back({Phase::Exit, _pairs[old].key, step.ended.size()});
        step.ended.push_back(std::move(_pairs[old]));
    }
    // Exits are queued already; enters follow and stays come last, each group in key order.
    for (std::size_t index = 0; index < step.found.size(); ++index)
        if (step.entered[index])
            step.events.push_back({Phase::Enter, step.found[index].key, index});
    for (std::size_t index = 0; index < step.found.size(); ++index)
        if (!step.entered[index])
            step.events.push_back({Phase::Stay, step.found[index].key, index});

    // The new pairs go in before any callback runs, so that Touching answers for this step and a
    // nested Remove edits the current list. From here `_pairs` and `found` match index for index
    // until a callback changes the pairs.
    std::swap(_pairs, step.next);
    Dispatch(step);
}

void ContactTracker::Remove(int colliderId, bool sendExits) {
    Borrowed borrowed(*this);
    Buffers& step = *borrowed;
    // Compacts the list in place without changing its order, which Find depends on.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _pairs.size(); ++index) {
        if (_pairs[index].key.a == colliderId || _pairs[index].key.b == colliderId) {
            step.events.push_back({Phase::Exit, _pairs[index].key, step.ended.size()});
            step.ended.push_back(std::move(_pairs[index]));
        } else if (kept++ != index) {
            // Removing 2 from (1, 2), (1, 3), (2, 3) moves (1, 3) from slot 1 to slot 0, and the
            // resize then leaves one pair.
            _pairs[kept - 1] = std::move(_pairs[index]);
        }
    }
    // The pairs are gone before the exits are sent, so a receiver that asks no longer sees them as
    // touching, and a nested Remove cannot end them twice.
    _pairs.resize(kept);
    if (sendExits)
        Dispatch(step);
}

// The ids may come in either order; a trigger or a solid pair will do.
bool ContactTracker::Touching(int idA, int idB) const {
    int low = std::min(idA, idB), high = std::max(idA, idB);
    return Find(Key{low, high, true}) != _pairs.size() || Find(Key{low, high, false}) != _pairs.size();
}

std::vector<Collider2D*> ContactTracker::TouchingOf(int colliderId) const {
    std::vector<Collider2D*> touching;
    // Scans all pairs, since the id may be on either side of a key; a collider whose reference
    // reads null is left out.
    for (const Tracked& tracked : _pairs) {
        Collider2D* other = tracked.key.a == colliderId   ? tracked.pair.b.Get()
                            : tracked.key.b == colliderId ? tracked.pair.a.Get()
                                                          : nullptr;
        if (other)
            touching.push_back(other);
    }
    return touching;
}

void ContactTracker::Dispatch(Buffers& step) {
    struct Depth {
        int& depth;
        // ++d yields d itself, so the member refers to the tracker's own counter and the
        // destructor lowers it again, even when an exception passes through.
        explicit Depth(int& d)
            : depth(++d) {}
        ~Depth() { --depth; }
    } depth(_depth);
    for (const Event& event : step.events)
        Deliver(event, step);
}

void ContactTracker::Deliver(const Event& event, Buffers& step) {
    if (event.phase == Phase::Exit) {
        // Ended pairs live in this run's buffers, out of reach of whatever the callbacks do to
        // `_pairs`.
        const Pair& pair = step.ended[event.index].pair;
        // Only a side that was told of the enter hears the exit. If A's receiver disables its
        // collider during enter, toldA is set and toldB is not, so A gets the exit and B gets
        // neither event.
        if (Collider2D* a = pair.a.Get(), *b = pair.b.Get(); a && b && pair.toldA)
            SendTo(*a, *b, event, step, true);
        // Both references are read again because the callback just made may have destroyed either
        // collider.
        if (Collider2D* a = pair.a.Get(), *b = pair.b.Get(); a && b && pair.toldB)
            SendTo(*b, *a, event, step, false);
        return;
    }
    for (bool toA : {true, false}) {
        // Looked up again for each side: a receiver may have ended the pair (an enter or stay then stops). Unless
        // a receiver changed the pairs, the pair stands where the update put it, at its found index.
        std::size_t index =
            event.index < _pairs.size() && _pairs[event.index].key == event.key ? event.index : Find(event.key);
        if (index == _pairs.size())
            return;
        Pair& pair = _pairs[index].pair;
        Collider2D* a = pair.a.Get();
        Collider2D* b = pair.b.Get();
        if (!a || !b)
            return;
        bool& told = toA ? pair.toldA : pair.toldB;
        // Set before the callback, so that a Remove made inside it already sends this side its
        // exit. `told` and `pair` must not be used after SendTo, which may move or drop the entry.
        if (event.phase == Phase::Enter)
            told = true;
        else if (!told)
            continue;
        if (toA)
            SendTo(*a, *b, event, step, true);
        else
            SendTo(*b, *a, event, step, false);
    }
}

// Runs receiver callbacks one by one, so that a receiver destroyed by an earlier one is skipped; a callback that
// throws is logged and the others still run.
template <class Receiver, class Call> void ContactTracker::Notify(Collider2D& self, Buffers& step, Call call) {
    constexpr bool triggers = std::is_same_v<Receiver, ITriggerReceiver2D>;
    // The two lists have different types, so the choice has to be made at compile time.
    auto& receivers = [&]() -> std::vector<Engine::ObjectRef<Receiver>>& {
        if constexpr (triggers)
            return step.triggerReceivers;
        else
            return step.collisionReceivers;
    }();
    if (ReceiverCache* cache = PhysicsWorld::ReceiversOf(self)) {
        // One counter serves all scene objects, so when it has moved the cache is refilled,
        // whichever object it moved for. Both lists are refilled together because they share one
        // version.
        if (cache->version != Engine::SceneObject::componentChanges()) {
            Collect(cache->triggers, self.sceneObject());
            Collect(cache->collisions, self.sceneObject());
            cache->version = Engine::SceneObject::componentChanges();
        }
        // Works on a copy: a callback may lead to another delivery that refills this cache while
        // the loop is still running.
        if constexpr (triggers)
            receivers.assign(cache->triggers.begin(), cache->triggers.end());
        else
            receivers.assign(cache->collisions.begin(), cache->collisions.end());
    } else {
        Collect(receivers, self.sceneObject());
    }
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
    receivers.clear();
}

// `self` is the side being told, and `selfIsA` says whether it is the pair's a, which sets the
// signs of velocity and normal.
void ContactTracker::SendTo(Collider2D& self, Collider2D& other, const Event& event, Buffers& step, bool selfIsA) {
    if (event.key.trigger) {
        Notify<ITriggerReceiver2D>(self, step, [&](ITriggerReceiver2D& receiver) {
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
    // One object is refilled for each delivery, which keeps the capacity of its contact list.
    Collision2D& collision = step.collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    collision.relativeVelocity = Engine::Vector2::zero();
    collision.contacts.clear();
    // An exit's index refers to `ended`, so `found` must not be read with it; velocity and
    // contacts stay empty.
    if (event.phase != Phase::Exit) {
        const Found& found = step.found[event.index];
        // With velocities (3, 0) for A and (1, 0) for B, A is told (2, 0) and B (-2, 0).
        collision.relativeVelocity = selfIsA ? found.velocityA - found.velocityB : found.velocityB - found.velocityA;
        for (std::size_t i = 0; i < found.pointCount; ++i) {
            const ContactPoint2D& contact = step.points[found.firstPoint + i];
            // The stored normal runs from a to b. Receivers expect it to run from the other
            // collider to their own, so it is negated for a.
            collision.contacts.push_back({contact.point, selfIsA ? -contact.normal : contact.normal});
        }
    }
    Notify<ICollisionReceiver2D>(self, step, [&](ICollisionReceiver2D& receiver) {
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
