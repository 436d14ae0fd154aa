/*
 * Checks when 2D contact events are sent, to whom and in what order, by stepping a small world and
 * comparing a text journal. Receivers on both objects append to one shared journal, so a
 * comparison covers the order across the two sides as well as the events themselves. Changing a
 * transform, size or layer sends nothing by itself: contacts begin on the next step, so tests
 * change the scene, step, compare, and clear the journal before the next phase. Two parameterized
 * suites run the same scene through many ways of starting and ending a contact. The last tests
 * change the world or throw from inside a callback, while events are still being delivered.
 */
#include "PhysicsScene.h"

#include "platform/physics2d/Physics2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace PhysicsTest;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Physics2D::BoxCollider2D;
using Engine::Physics2D::RigidbodyType2D;

namespace {

// In these three pairs the probe's entry comes first and the target's second. Journals are
// compared as whole vectors, so a swapped order fails, and index 0 or 1 picks out one side.
const Journal kEnters{"probe trigger-enter target", "target trigger-enter probe"};
const Journal kStays{"probe trigger-stay target", "target trigger-stay probe"};
const Journal kExits{"probe trigger-exit target", "target trigger-exit probe"};

// A kinematic trigger probe and a static solid target, apart; each logs its contacts.
class ContactEventsTest : public ::testing::Test {
public: // the case tables below reach the scene
    // The boxes are one unit wide, so the probe spans x from -0.5 to 0.5 and the target from 4.5
    // to 5.5, leaving a gap of 4. Both logs write to the same journal.
    void SetUp() override {
        probe = Place("probe", {0.0f, 0.0f});
        AddBody(probe, RigidbodyType2D::Kinematic);
        probeBox = AddBox(probe, {1.0f, 1.0f}, true);
        probeLog = probe->AddComponent<ContactLog>(journal);
        target = Place("target", {5.0f, 0.0f});
        targetBox = AddBox(target, {1.0f, 1.0f});
        targetLog = target->AddComponent<ContactLog>(journal);
    }
    // Advances the world by a number of ticks of 0.02. While a contact lasts, Step(2) gives two
    // rounds of stay events.
    void Step(int steps = 1) { world.Tick(0.02, steps); }
    // Puts the probe's centre exactly on the target's. No event is written until the next Step.
    void Overlap() { probe->transform().SetPosition(Engine::Vector2{5.0f, 0.0f}); }

    Halvo::Testing::TestWorld world;
    Journal journal;
    // Raw pointers that the fixture never deletes. Once a test has destroyed one of these objects
    // or components, its pointer must not be used again in that test.
    SceneObject* probe = nullptr;
    SceneObject* target = nullptr;
    BoxCollider2D* probeBox = nullptr;
    BoxCollider2D* targetBox = nullptr;
    ContactLog* probeLog = nullptr;
    ContactLog* targetLog = nullptr;
};

TEST_F(ContactEventsTest, TeleportGivesEnterThenStayEachStepThenExit) {
    // A step while the boxes are apart shows that setting up the scene produces no events of its
    // own.
    Step();
    EXPECT_TRUE(journal.empty());

    Overlap();
    Step();
    EXPECT_EQ(journal, kEnters);
    journal.clear();
    // Two steps must give two full rounds, with both sides served in one step before the next
    // begins, and no second enter.
    Step(2);
    EXPECT_EQ(journal, (Journal{kStays[0], kStays[1], kStays[0], kStays[1]}));
    EXPECT_TRUE(probeBox->IsTouching(*targetBox));
    // Neither object was given a layer, so both are on Default; the Player mask shares no bit with
    // that and must not match.
    EXPECT_TRUE(targetBox->IsTouchingLayers(Engine::Physics2D::LayerMask::GetMask("Default")));
    EXPECT_FALSE(targetBox->IsTouchingLayers(Engine::Physics2D::LayerMask::GetMask("Player")));
    journal.clear();

    probe->transform().SetPosition(Engine::Vector2{-5.0f, 0.0f});
    Step();
    EXPECT_EQ(journal, kExits);
    EXPECT_FALSE(probeBox->IsTouching(*targetBox));
}

// Each collider's receivers are found once and looked up again whenever components come or go.
TEST_F(ContactEventsTest, ReceiversAddedOrRemovedDuringAContactAreHeardFromTheNextStep) {
    Overlap();
    Step();
    journal.clear();
    Journal added;
    // The new log has its own journal, so its entries can't be confused with those of the target's
    // first log. It joins after the enter has been sent.
    target->AddComponent<ContactLog>(added);
    Engine::Object::DestroyImmediate(probeLog);
    Step();
    // The probe's log is gone, so the probe's half of the round is missing. Both logs on the
    // target write the same text, because an entry carries the object's name and not the
    // component's.
    EXPECT_EQ(journal, (Journal{kStays[1]}));
    EXPECT_EQ(added, (Journal{kStays[1]}));
}

// One way of making a contact begin, split into two changes so that the test can step between
// them. The name becomes part of the test name, so it has to be unique and made of letters and
// digits.
struct BeginCase {
    const char* name;
    std::function<void(ContactEventsTest&)> apart;    // a state where the two do not touch
    std::function<void(ContactEventsTest&)> together; // the change that makes them touch
};

// Adds the parameter to the shared fixture. The case functions take the base fixture, which is why
// its members are public.
class ContactBeginsTest : public ContactEventsTest, public ::testing::WithParamInterface<BeginCase> {};

TEST_P(ContactBeginsTest, EveryWayOfMeetingSendsEnterToBothSides) {
    GetParam().apart(*this);
    // Two silent steps show that the starting state is stable, so the enters that follow can only
    // come from the second change.
    Step(2);
    EXPECT_TRUE(journal.empty());
    GetParam().together(*this);
    // One step has to be enough, and the exact comparison also rules out a stay in the same step
    // as the enter.
    Step();
    EXPECT_EQ(journal, kEnters);
}

// For cases where the positions from SetUp already keep the boxes apart.
void NoChange(ContactEventsTest&) {}
// Does the same as Overlap, as a free function that can be put straight into the case table.
void MoveProbeOver(ContactEventsTest& t) {
    t.probe->transform().SetPosition(Engine::Vector2{5.0f, 0.0f});
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactBeginsTest,
                         ::testing::Values(BeginCase{"Teleport", NoChange, MoveProbeOver},
                                           BeginCase{"EnableCollider",
                                                     [](ContactEventsTest& t) {
                                                         // The boxes overlap for a moment here, but no step
                                                         // runs before the collider is disabled, so no
                                                         // contact starts. The later cases that move the
                                                         // probe first rely on this too.
                                                         MoveProbeOver(t);
                                                         t.targetBox->SetEnabled(false);
                                                     },
                                                     [](ContactEventsTest& t) { t.targetBox->SetEnabled(true); }},
                                           BeginCase{"ActivateObject",
                                                     [](ContactEventsTest& t) {
                                                         MoveProbeOver(t);
                                                         t.target->SetActive(false);
                                                     },
                                                     [](ContactEventsTest& t) { t.target->SetActive(true); }},
                                           BeginCase{"Resize",
                                                     [](ContactEventsTest& t) {
                                                         // At x = 3 the probe spans 2.5 to 3.5, one unit
                                                         // short of the target's left edge at 4.5.
                                                         t.probe->transform().SetPosition(Engine::Vector2{3.0f, 0.0f});
                                                     },
                                                     [](ContactEventsTest& t) {
                                                         // A width of 4 around x = 3 spans 1 to 5, which
                                                         // reaches 0.5 into the target without moving the
                                                         // object.
                                                         t.probeBox->SetSize({4.0f, 1.0f});
                                                     }},
                                           BeginCase{"Offset", NoChange,
                                                     [](ContactEventsTest& t) {
                                                         // The object stays at the origin and just its shape
                                                         // moves, by 5, onto the target.
                                                         t.probeBox->SetOffset({5.0f, 0.0f});
                                                     }},
                                           BeginCase{"Scale",
                                                     [](ContactEventsTest& t) {
                                                         t.probe->transform().SetPosition(Engine::Vector2{3.0f, 0.0f});
                                                     },
                                                     [](ContactEventsTest& t) {
                                                         // Scaling the 1 wide box by 4 gives the same span, 1
                                                         // to 5, as the Resize case, but through the
                                                         // transform instead of the collider.
                                                         t.probe->transform().SetLocalScale({4.0f, 1.0f, 1.0f});
                                                     }},
                                           BeginCase{"LayerChange",
                                                     [](ContactEventsTest& t) {
                                                         // The probe is on layer 0, so with the target on
                                                         // layer 6 the pair is ignored although the boxes
                                                         // overlap. Moving the target to layer 2 lifts the
                                                         // filter while nothing moves.
                                                         Engine::Physics2D::IgnoreLayerCollision(0, 6);
                                                         t.target->SetLayer(6);
                                                         MoveProbeOver(t);
                                                     },
                                                     [](ContactEventsTest& t) { t.target->SetLayer(2); }}),
                         [](const ::testing::TestParamInfo<BeginCase>& info) { return info.param.name; });

// One way of ending a contact that is already running.
struct EndCase {
    const char* name;
    std::function<void(ContactEventsTest&)> end;
    bool immediate; // exits delivered before the call returns
};

// Runs on the same scene as the begin cases, but starts from an established contact.
class ContactEndsTest : public ContactEventsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndsTest, LeavingTheWorldSendsExitsOnceToBothSides) {
    Overlap();
    Step();
    journal.clear();

    GetParam().end(*this);
    // Cases that are not immediate are judged just by the totals after the steps below.
    if (GetParam().immediate) {
        EXPECT_EQ(journal, kExits);
    }
    // The extra steps would expose a second exit for a contact whose exits were already sent
    // during the call. Filtering on "exit" leaves possible stay entries out of the comparison.
    Step(2);
    EXPECT_EQ(With(journal, "exit"), kExits);
    // The boxes still lie on top of each other, so this makes sure that the ended contact does not
    // start again.
    EXPECT_TRUE(With(journal, "enter").empty());
}

// Both sides get their turn at being disabled, and the exits are still expected probe first.
// Disabling, deactivating and DestroyImmediate deliver inside the call; Destroy and switching off
// simulation deliver during later steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactEndsTest,
    ::testing::Values(
        EndCase{"DisableCollider", [](ContactEventsTest& t) { t.targetBox->SetEnabled(false); }, true},
        EndCase{"DisableOtherSide", [](ContactEventsTest& t) { t.probeBox->SetEnabled(false); }, true},
        EndCase{"DeactivateObject", [](ContactEventsTest& t) { t.target->SetActive(false); }, true},
        EndCase{"DestroyColliderNow", [](ContactEventsTest& t) { Engine::Object::DestroyImmediate(t.targetBox); },
                true},
        EndCase{"DestroyObjectNow", [](ContactEventsTest& t) { Engine::Object::DestroyImmediate(t.target); }, true},
        EndCase{"DestroyAtEndOfFrame", [](ContactEventsTest& t) { Engine::Object::Destroy(t.targetBox); }, false},
        EndCase{
            "Unsimulate",
            [](ContactEventsTest& t) { t.probe->GetComponent<Engine::Physics2D::Rigidbody2D>()->SetSimulated(false); },
            false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(ContactPairsTest, WhichBodiesReportTriggers) {
    // None leaves an object with a collider but no body. SameAsProbe also adds no body, but makes
    // the object a child of the probe, so that its collider belongs to the probe's body.
    enum class Body { None, Kinematic, Dynamic, SameAsProbe };
    // The probe's collider is a trigger in all cases; otherTrigger sets the second collider and
    // reports says whether the probe hears an enter.
    struct Case {
        const char* name;
        Body probeBody;
        Body otherBody;
        bool otherTrigger;
        bool reports;
    } cases[] = {
        {"kinematic trigger, static solid", Body::Kinematic, Body::None, false, true},
        {"kinematic trigger, static trigger", Body::Kinematic, Body::None, true, true},
        {"kinematic trigger, kinematic trigger", Body::Kinematic, Body::Kinematic, true, true},
        {"dynamic trigger, dynamic solid", Body::Dynamic, Body::Dynamic, false, true},
        {"static trigger, static solid", Body::None, Body::None, false, false},
        {"two colliders of one body", Body::Kinematic, Body::SameAsProbe, false, false},
    };
    // None and SameAsProbe fall through and add nothing. Dynamic bodies get a gravity scale of 0,
    // so they do not fall.
    auto addBody = [](SceneObject* object, Body body) {
        if (body == Body::Kinematic)
            AddBody(object, RigidbodyType2D::Kinematic);
        else if (body == Body::Dynamic)
            AddBody(object, RigidbodyType2D::Dynamic, 0.0f);
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each case gets a new world and journal and no objects of an
        // earlier case can touch the probe.
        Halvo::Testing::TestWorld world;
        Journal journal;
        SceneObject* probe = Place("probe", {0.0f, 0.0f});
        addBody(probe, c.probeBody);
        AddBox(probe, {1.0f, 1.0f}, true);
        probe->AddComponent<ContactLog>(journal);
        // With centres 0.3 apart the unit boxes overlap by 0.7, so a missing event comes from the
        // pairing rules and not from the positions.
        SceneObject* other = Place("other", {0.3f, 0.0f}, c.otherBody == Body::SameAsProbe ? probe : nullptr);
        addBody(other, c.otherBody);
        AddBox(other, {1.0f, 1.0f}, c.otherTrigger);
        world.Tick();
        // Just the probe carries a log here, so the check covers its side of the pair.
        EXPECT_EQ(!With(journal, "probe trigger-enter other").empty(), c.reports) << c.name;
    }
}

TEST(CollisionEventsTest, LandingReportsContactsSeenFromEachSide) {
    Halvo::Testing::TestWorld world;
    Journal journal;
    // A height of 1 centred on -0.5 puts the top of the ground at y = 0. The crate's bottom starts
    // at 0.5, so it has to fall before it lands.
    SceneObject* ground = Place("ground", {0.0f, -0.5f});
    auto* groundBox = AddBox(ground, {10.0f, 1.0f});
    auto* groundLog = ground->AddComponent<ContactLog>(journal);
    SceneObject* crate = Place("crate", {0.0f, 1.0f});
    auto* body = AddBody(crate);
    auto* crateBox = AddBox(crate, {1.0f, 1.0f});
    auto* crateLog = crate->AddComponent<ContactLog>(journal);

    Halvo::Testing::Frames frames;
    // Bounds the wait, so a crate that never lands fails the assertion below instead of hanging
    // the test.
    frames.limit = 50;
    Halvo::Testing::DrainUntil([&] { return !journal.empty(); }, frames);
    ASSERT_EQ(journal, (Journal{"ground collision-enter crate", "crate collision-enter ground"}));
    // A reference into the log, not a copy: later collision events overwrite what it shows. The
    // impact values are therefore checked before the world is stepped again.
    const Engine::Physics2D::Collision2D& seen = crateLog->lastCollision;
    // From the crate's point of view, collider and rigidbody describe the object it hit, while the
    // two "other" fields describe the crate itself. The ground has no body, hence the null.
    EXPECT_EQ(seen.collider, groundBox);
    EXPECT_EQ(seen.otherCollider, crateBox);
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.otherRigidbody, body);
    ASSERT_GE(seen.contactCount(), 1);
    // The normal seen by the crate points up, out of the ground and towards the crate. The
    // ground's own record holds the opposite normal and the opposite relative velocity.
    EXPECT_NEAR(seen.GetContact(0).normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(seen.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_LT(seen.relativeVelocity.y, -1.0f); // the crate was falling into the ground
    EXPECT_NEAR(groundLog->lastCollision.GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(groundLog->lastCollision.relativeVelocity.y, -seen.relativeVelocity.y, 1e-4f);

    journal.clear();
    world.Tick(0.02, 5);
    // Five steps times two sides give ten entries.
    EXPECT_EQ(With(journal, "collision-stay").size(), 10u);
    journal.clear();
    crate->transform().SetPosition(Engine::Vector2{0.0f, 5.0f});
    world.Tick();
    EXPECT_EQ(journal, (Journal{"ground collision-exit crate", "crate collision-exit ground"}));
    // The exit replaced the stored collision with one that has no contact points, so handlers must
    // not call GetContact(0) on an exit without checking the count.
    EXPECT_EQ(crateLog->lastCollision.contactCount(), 0);
}

TEST_F(ContactEventsTest, AContactEndedInsideAnEnterReachesOnlyTheSideThatEntered) {
    // The probe is told first, so this ends the contact before the target has heard of it. The
    // event check matters because the handler runs again for the exit it causes.
    probeLog->onEvent = [this](const std::string& event, Engine::Physics2D::Collider2D&) {
        if (event == "trigger-enter")
            targetBox->SetEnabled(false);
    };
    Overlap();
    Step(2);
    // The target gets neither enter nor exit, which keeps a receiver's enters and exits paired.
    // The second step shows that nothing arrives late.
    EXPECT_EQ(journal, (Journal{"probe trigger-enter target", "probe trigger-exit target"}));
}

TEST_F(ContactEventsTest, WorldChangesInsideCallbacksWaitForTheDispatchToEnd) {
    SceneObject* doomed = Place("doomed", {-5.0f, 0.0f});
    auto* doomedBox = AddBox(doomed, {1.0f, 1.0f});
    // Both results start as a non-null collider, so the null checks below can pass only if the
    // callback ran and its queries found nothing.
    Engine::Physics2D::Collider2D* addedSeenInside = doomedBox;
    Engine::Physics2D::Collider2D* removedSeenInside = doomedBox;
    probeLog->onEvent = [&](const std::string& event, Engine::Physics2D::Collider2D&) {
        // Lets the block run for the single enter; on a later event it would destroy the same
        // object again.
        if (event != "trigger-enter")
            return;
        // A collider added during dispatch can't be found by queries yet, while a destroyed one
        // disappears from them at once.
        AddBox(Place("added", {0.0f, 5.0f}), {1.0f, 1.0f});
        addedSeenInside = Engine::Physics2D::OverlapPoint({0.0f, 5.0f});
        Engine::Object::DestroyImmediate(doomed);
        removedSeenInside = Engine::Physics2D::OverlapPoint({-5.0f, 0.0f});
    };
    Overlap();
    Step();
    EXPECT_EQ(addedSeenInside, nullptr);
    EXPECT_EQ(removedSeenInside, nullptr);
    EXPECT_EQ(With(journal, "enter"), kEnters);
    // After the step the added box has entered the world. The assertion protects the name lookup
    // on the next line from a null pointer.
    ASSERT_NE(Engine::Physics2D::OverlapPoint({0.0f, 5.0f}), nullptr);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 5.0f})->name(), "added");
}

TEST_F(ContactEventsTest, AThrowingReceiverIsLoggedAndTheOthersStillHear) {
    Runtime::LogCapture log;
    // The log writes its entry before calling this handler, so the probe's enter is in the journal
    // although the handler throws. The target's entry shows that delivery went on.
    probeLog->onEvent = [](const std::string&, Engine::Physics2D::Collider2D&) {
        throw std::runtime_error("receiver broke");
    };
    Overlap();
    Step();
    EXPECT_EQ(journal, kEnters);
    EXPECT_TRUE(log.Contains("receiver broke"));
}

} // namespace
