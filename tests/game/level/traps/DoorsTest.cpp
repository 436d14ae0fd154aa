/*
 * Tests a room whose doors lock the hero in with its guards, and the label that a closed door
 * shows to units on either side. The room is built from JSON, with spawn points and doors wired to
 * an activator by reference ids. In the first test guards are reported through the spawn points'
 * events, a unit enters the area through physics, and the doors follow the guards' deaths. The
 * second test skips physics and calls the door's zone methods directly, so that each change of
 * occupancy can be checked on its own.
 */
#include "tests/game/level/traps/TrapsScene.h"

#include "game/level/traps/DoorTrap.h"
#include "game/level/traps/DoorsActivator.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace Game::Traps::Testing {
namespace {

// A door 10 units right of the room's origin: a solid collider and two lock marks.
std::string Door(const char* name, int id, float x) {
    // One door takes four consecutive ids: the trap itself, its collider, then the two lock marks.
    // With id 10 these are 10 to 13, so the ids of two doors in one room must be at least 4 apart.
    const std::string base = std::to_string(id);
    return std::string(R"({"name": ")") + name + R"(", "transform": {"localPosition": [)" + std::to_string(x) +
           R"(, 0]}, "components": [
        {"type": "BoxCollider2D", "id": )" +
           std::to_string(id + 1) + R"(, "fields": {"size": [1, 4]}},
        {"type": "DoorTrap", "id": )" +
           base + R"(, "fields": {"_collider": {"ref": )" + std::to_string(id + 1) +
           R"(}, "_lockIndicator": [{"ref": )" + std::to_string(id + 2) + R"(}, {"ref": )" + std::to_string(id + 3) +
           R"(}]}}],
      "children": [
        {"name": "LockA", "components": [{"type": "SpriteRenderer", "id": )" +
           std::to_string(id + 2) + R"(}]},
        {"name": "LockB", "components": [{"type": "SpriteRenderer", "id": )" +
           std::to_string(id + 3) + "}]}]}";
}

// A room with two spawn points, an activator area at its origin and two doors.
std::string Room() {
    // The references 10 and 20 in _doors must match the ids passed to Door below, and 2 and 3 in
    // _spawns those of the spawn points. The area reaches 1 unit from the origin while the doors
    // stand at -10 and 10, so an entrant at the origin touches the area but no door.
    return R"({"objects": [{"name": "Room", "children": [
        {"name": "SpawnA", "components": [{"type": "SpawnPoint", "id": 2}]},
        {"name": "SpawnB", "components": [{"type": "SpawnPoint", "id": 3}]},
        {"name": "Activator", "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}},
          {"type": "DoorsActivator", "fields": {"_spawns": [{"ref": 2}, {"ref": 3}], "_doors": [{"ref": 10}, {"ref": 20}]}}]},
        )" +
           Door("Left", 10, -10.0f) + ", " + Door("Right", 20, 10.0f) + "]}]}";
}

class DoorsTest : public TrapsScene {
protected:
    // These lookups need room to be set and the name to exist in it, since the result of Find is
    // used unchecked.
    DoorTrap* door(const char* name) const { return room->transform().Find(name)->GetComponent<DoorTrap>(); }
    Units::Enemies::SpawnPoint* spawn(const char* name) const {
        return room->transform().Find(name)->GetComponent<Units::Enemies::SpawnPoint>();
    }

    // Every lock mark's alpha, of both doors.
    std::vector<float> Locks() const {
        // The list holds four values, two for the left door and then two for the right, which is
        // why the tests compare it with vectors of size 4.
        std::vector<float> alphas;
        for (const char* name : {"Left", "Right"})
            for (auto* renderer : door(name)->GetComponentsInChildren<Engine::Render::SpriteRenderer>())
                alphas.push_back(renderer->color().a);
        return alphas;
    }

    // Whether both doors are closed, their colliders on; fails when the two doors differ.
    bool Closed() const {
        const bool left = !door("Left")->opened();
        EXPECT_EQ(left, !door("Right")->opened());
        // The collider is what blocks the way, so its enabled state has to agree with the closed
        // state of the door at every call.
        EXPECT_EQ(door("Left")->GetComponent<Engine::Physics2D::BoxCollider2D>()->enabled(), left);
        EXPECT_EQ(door("Right")->GetComponent<Engine::Physics2D::BoxCollider2D>()->enabled(), left);
        return left;
    }

    Engine::SceneObject* Guard(Units::Enemies::SpawnPoint* from, const std::string& name) {
        Engine::SceneObject* guard = Engine::SceneObject::Create(name);
        guard->transform().SetPosition(Engine::Vector2{0.0f, 50.0f});
        // The health component must be there before the event is raised: the activator counts only
        // spawned objects that have one. The event is raised by hand, so no real spawning is
        // needed.
        guard->AddComponent<Units::HealthController>();
        from->onSpawn.Raise(*guard);
        return guard;
    }

    Engine::SceneObject* room = nullptr;
};

TEST_F(DoorsTest, TheHeroIsLockedInWhileAGuardLivesAndLetOutWhenTheLastDies) {
    // Published before the room is created, so that the doors find it when they announce
    // themselves.
    CollecterDouble* collecter = PublishCollecter();
    room = Instantiate(Room());
    ASSERT_NE(room, nullptr);
    Step();
    ASSERT_EQ(collecter->announced.size(), 2u);
    EXPECT_EQ(collecter->announced[0]->GetLevelObjectType(), LevelObjectType::Door);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(Locks(), std::vector<float>(4, 0.0f));

    auto* activator = room->transform().Find("Activator")->GetComponent<DoorsActivator>();
    Engine::SceneObject* first = Guard(spawn("SpawnA"), "First");
    // This object is reported like a guard but has no health, so it could never die and release
    // the doors. The activator must leave it out, giving 2 enemies from 3 events.
    spawn("SpawnB")->onSpawn.Raise(*Engine::SceneObject::Create("Pet without health"));
    Engine::SceneObject* second = Guard(spawn("SpawnB"), "Second");
    EXPECT_EQ(activator->enemies().size(), 2u);

    struct Entrant {
        const char* name;
        GameLayer layer;
        bool trigger;
        bool closes;
    };
    // The hero's body has to come last, because the doors stay closed once it has entered and the
    // earlier rows expect them open. The other rows show that neither the Player layer nor a solid
    // collider is enough alone.
    for (const Entrant& e : {Entrant{"a weapon zone", GameLayer::PlayerWeapon, true, false},
                             Entrant{"the hero's trigger", GameLayer::Player, true, false},
                             Entrant{"an enemy", GameLayer::Enemies, false, false},
                             Entrant{"the hero's body", GameLayer::Player, false, true}}) {
        Engine::SceneObject* unit = Box(e.name, {0.0f, 0.0f}, e.layer, e.trigger);
        unit->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        // Two steps let the contact be noticed and the fade begin, yet are short enough for the
        // marks to be still below full alpha.
        Step(2);
        EXPECT_EQ(Closed(), e.closes) << e.name;
        for (float alpha : Locks())
            if (e.closes) {
                EXPECT_GT(alpha, 0.0f) << "fading in";
                EXPECT_LT(alpha, 1.0f) << "fading in over 0.3 s";
            }
        // Each entrant is moved out before the next is made, so that a result can be blamed on one
        // unit. The doors do not reopen when the hero's body leaves.
        unit->transform().SetPosition(Engine::Vector2{0.0f, -50.0f});
        Step();
    }
    // Covers the full fade of 0.3 s on top of the steps already run.
    Run(0.3);
    EXPECT_EQ(Locks(), std::vector<float>(4, 1.0f));

    first->GetComponent<Units::HealthController>()->Kill();
    Step();
    EXPECT_TRUE(Closed()) << "the second guard lives";
    second->GetComponent<Units::HealthController>()->Kill();
    Step();
    EXPECT_FALSE(Closed());
    Run(0.4);
    EXPECT_EQ(Locks(), std::vector<float>(4, 0.0f));

    // The same kind of body that closed the doors earlier enters again, and now they stay open
    // because no guard is left to fight.
    Engine::SceneObject* hero = Box("Hero again", {0.0f, 0.0f}, GameLayer::Player, false);
    hero->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(Engine::Physics2D::RigidbodyType2D::Kinematic);
    Step(2);
    EXPECT_FALSE(Closed()) << "every guard is dead";
}

TEST_F(DoorsTest, TheLabelShowsTheSideLastEnteredThenTheOtherOccupiedSideAndHidesOnlyWhenBothAreEmpty) {
    room = Instantiate(Room());
    Step();
    DoorTrap* trap = door("Left");
    // The door must be closed first, since an open one reports Hide whatever its zones hold.
    trap->Close();
    std::vector<Engine::Physics2D::Collider2D*> units;
    // The units are parked far from the room; they serve as identities for the zone calls, and
    // their positions play no part.
    for (const char* name : {"a", "b", "c"})
        units.push_back(
            Box(name, {0.0f, 80.0f}, GameLayer::Player, false)->GetComponent<Engine::Physics2D::Collider2D>());

    // A step: enter (+) or leave (-) the left (L) or right (R) zone, or destroy (x) a unit (last, as it is gone).
    struct Op {
        char zone;
        char change;
        // An index into units, which outlives the cases: a unit used in one row is the same object
        // in the next.
        int unit;
        DoorInfoState after;
    };
    using S = DoorInfoState;
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    // One door serves every row, so each row ends with both sides empty and the label hidden. In
    // the second row unit 1 enters right (RightText), unit 0 enters left (LeftText), unit 0 leaves
    // and the label falls back to the still occupied right, then unit 1 leaves (Hide). Unit 2 is
    // destroyed in the last row because an earlier one needs it.
    const std::vector<Case> cases = {
        {"the right one leaves while the left is held",
         {{'L', '+', 0, S::LeftText}, {'R', '+', 1, S::RightText}, {'R', '-', 1, S::LeftText}, {'L', '-', 0, S::Hide}}},
        {"the left one leaves while the right is held",
         {{'R', '+', 1, S::RightText},
          {'L', '+', 0, S::LeftText},
          {'L', '-', 0, S::RightText},
          {'R', '-', 1, S::Hide}}},
        {"the side not shown empties",
         {{'R', '+', 1, S::RightText}, {'L', '+', 0, S::LeftText}, {'R', '-', 1, S::LeftText}, {'L', '-', 0, S::Hide}}},
        {"two in one zone",
         {{'L', '+', 0, S::LeftText}, {'L', '+', 2, S::LeftText}, {'L', '-', 0, S::LeftText}, {'L', '-', 2, S::Hide}}},
        {"leaving a zone not entered",
         {{'L', '+', 0, S::LeftText}, {'R', '-', 1, S::LeftText}, {'L', '-', 0, S::Hide}}},
        {"a unit destroyed in a zone no longer holds it",
         {{'L', '+', 0, S::LeftText},
          {'R', '+', 2, S::RightText},
          {'x', 'x', 2, S::RightText},
          {'L', '-', 0, S::Hide}}},
    };
    for (const Case& c : cases) {
        for (const Op& op : c.ops) {
            // After the destroy operation this reference is dead, so nothing below may read the
            // unit again in that pass.
            const Engine::Physics2D::Collider2D& unit = *units[static_cast<std::size_t>(op.unit)];
            if (op.zone == 'x')
                Engine::Object::DestroyImmediate(&units[static_cast<std::size_t>(op.unit)]->sceneObject());
            else if (op.zone == 'L')
                op.change == '+' ? trap->SetLeftState(unit) : trap->UnsetLeftState(unit);
            else
                op.change == '+' ? trap->SetRightState(unit) : trap->UnsetRightState(unit);
            // Destroying a unit does not change the label by itself, so RightText remains. The
            // next leave finds the right side without a living unit and hides it.
            EXPECT_EQ(trap->GetState(), op.after) << c.name << ", after " << op.zone << op.change << op.unit;
        }
    }

    // Unit 1 is used because unit 2 no longer exists.
    trap->SetLeftState(*units[1]);
    trap->Open();
    EXPECT_EQ(trap->GetState(), DoorInfoState::Hide) << "an open door shows nothing";
    // No unit enters again between Open and Close, so LeftText can only come from the occupancy
    // that was kept while the door was open.
    trap->Close();
    EXPECT_EQ(trap->GetState(), DoorInfoState::LeftText) << "the zones went on counting while it was open";
}

} // namespace
} // namespace Game::Traps::Testing
