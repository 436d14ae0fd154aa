/*
 * Pins down the order in which components are woken, started, updated, disabled and destroyed.
 * Recorders write their callbacks to a shared journal as "callback:name", and the tests compare it
 * with an exact list, often cleared first or filtered to the callbacks in question. World ticks
 * drive the frames. Some recorders carry hooks that create, destroy, activate or throw in the
 * middle of a pass, which is where the order is easiest to break. The last tests cover misuse,
 * instance ids, focus, pause and quitting.
 */
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/common/Recorder.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;
using Halvo::Testing::Journal;
using Halvo::Testing::Only;
using Halvo::Testing::Recorded;
using Halvo::Testing::Recorder;
using Halvo::Testing::TestWorld;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    TestWorld world;
    Journal journal;
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrderAcrossObjects) {
    Recorded(journal, "A");
    Recorded(journal, "B");
    // On an active object both callbacks run while the component is being added, so A is finished
    // before B begins. Start waits for the next tick.
    EXPECT_EQ(journal, (Journal{"awake:A", "enable:A", "awake:B", "enable:B"}));
    journal.clear();

    world.Tick(0.02);
    // Passes go across objects: both starts come before the first fixed update, and both updates
    // before the first late update.
    EXPECT_EQ(journal,
              (Journal{"start:A", "start:B", "fixed:A", "fixed:B", "update:A", "update:B", "late:A", "late:B"}));
    journal.clear();

    world.Tick(0.02);
    EXPECT_EQ(journal, (Journal{"fixed:A", "fixed:B", "update:A", "update:B", "late:A", "late:B"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesOnlyWhenActivated) {
    SceneObject* parent = SceneObject::Create("P");
    parent->SetActive(false);
    Recorder* child = Recorded(journal, "C", parent);
    // The child's own flag stays on; it sleeps because of its parent, so it needs no call of its
    // own to wake later.
    EXPECT_TRUE(child->sceneObject().activeSelf());
    EXPECT_FALSE(child->sceneObject().activeInHierarchy());
    world.Tick();
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"awake:C", "enable:C"}));
    world.Tick();
    // Going off and on again repeats just disable and enable. Awake and start happen once in a
    // component's life.
    parent->SetActive(false);
    parent->SetActive(true);
    world.Tick();
    EXPECT_EQ(Only(journal, {"awake", "start", "enable", "disable"}),
              (Journal{"awake:C", "enable:C", "start:C", "disable:C", "enable:C"}));
}

// A callback that activates another subtree, in the middle of an activation, must not cut the first one short.
TEST_F(LifecycleTest, ActivationFromInsideAnActivationReachesBothSubtrees) {
    SceneObject* outer = SceneObject::Create("P");
    outer->SetActive(false);
    SceneObject* inner = SceneObject::Create("Q");
    inner->SetActive(false);
    Recorder* first = Recorded(journal, "A", outer);
    Recorded(journal, "B", outer);
    Recorded(journal, "C", inner);
    // A's Awake sets off a second activation, so C wakes and is enabled between A's awake and A's
    // enable. B, which the outer pass had not yet reached, must still get its turn.
    first->onAwake = [inner] { inner->SetActive(true); };

    outer->SetActive(true);
    EXPECT_EQ(journal, (Journal{"awake:A", "awake:C", "enable:C", "enable:A", "awake:B", "enable:B"}));
    journal.clear();
    outer->SetActive(false);
    inner->SetActive(false);
    EXPECT_EQ(journal, (Journal{"disable:A", "disable:B", "disable:C"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButIsNotEnabledOrUpdated) {
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    Recorder* recorder = object->AddComponent<Recorder>(journal);
    // Set while the object is still asleep, so the activation below finds the component disabled
    // from the start. Awake follows the object's state, enable and start the component's own.
    recorder->SetEnabled(false);
    object->SetActive(true);
    world.Tick();
    EXPECT_EQ(journal, (Journal{"awake:A"}));

    recorder->SetEnabled(true);
    world.Tick();
    EXPECT_EQ(journal, (Journal{"awake:A", "enable:A", "start:A", "fixed:A", "update:A", "late:A"}));
    journal.clear();

    recorder->SetEnabled(false);
    world.Tick();
    EXPECT_EQ(journal, (Journal{"disable:A"}));
    EXPECT_FALSE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
    Recorder* target = Recorded(journal, "T");
    Recorder* killer = Recorded(journal, "K");
    ObjectRef<SceneObject> ref = &target->sceneObject();
    bool reachableInLateUpdate = false;
    // T was added before K, so it has already had its update when K destroys it. Its late update
    // still comes in the same frame.
    killer->onUpdate = [&] {
        if (ref)
            Object::Destroy(ref.Get());
    };
    killer->onLateUpdate = [&] { reachableInLateUpdate = ref != nullptr; };
    world.Tick();
    EXPECT_TRUE(reachableInLateUpdate);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // Reaching through an emptied reference throws, so a stale use shows at once.
    EXPECT_THROW(ref->name(), std::logic_error);
    EXPECT_EQ(Only(journal, {"late", "disable", "destroy"}), (Journal{"late:T", "late:K", "disable:T", "destroy:T"}));
}

TEST_F(LifecycleTest, DestroyingAParentTearsDownParentThenChildren) {
    Recorder* parent = Recorded(journal, "P");
    Recorded(journal, "C", &parent->sceneObject());
    ObjectRef<Recorder> child = parent->sceneObject().GetComponentInChildren<Recorder>(true);
    journal.clear();
    Object::Destroy(&parent->sceneObject());
    world.Tick();
    // The whole subtree is disabled before any of it is destroyed, so a parent's disable callback
    // comes before its child's destroy.
    EXPECT_EQ(Only(journal, {"disable", "destroy"}), (Journal{"disable:P", "disable:C", "destroy:P", "destroy:C"}));
    EXPECT_TRUE(child == nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateTearsDownBeforeReturning) {
    Recorder* recorder = Recorded(journal, "A");
    SceneObject* object = &recorder->sceneObject();
    ObjectRef<Recorder> componentRef = recorder;
    ObjectRef<SceneObject> objectRef = object;
    journal.clear();

    // Removing the component leaves its object alive, so one reference empties and the other
    // holds.
    Object::DestroyImmediate(recorder);
    EXPECT_EQ(journal, (Journal{"disable:A", "destroy:A"}));
    EXPECT_TRUE(componentRef == nullptr);
    EXPECT_TRUE(objectRef != nullptr);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);

    Object::DestroyImmediate(object);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    ObjectRef<SceneObject> ref = SceneObject::Create("A");
    Object::Destroy(ref.Get(), 0.05);
    // Two ticks of 0.02 make 0.04, short of the delay of 0.05; the third makes 0.06 and the object
    // goes.
    world.Tick(0.02, 2);
    EXPECT_TRUE(ref != nullptr);
    world.Tick(0.02);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWoke) {
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal);
    Object::DestroyImmediate(object);
    // The recorder was added to an inactive object and never woke, so it has nothing to undo and
    // gets no destroy callback.
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateFirstUpdatesNextFrame) {
    Recorder* spawner = Recorded(journal, "A");
    spawner->onUpdate = [&] {
        // Without this check the hook would create another B in the second frame as well.
        if (!SceneObject::Find("B"))
            Recorded(journal, "B");
    };
    world.Tick();
    // B wakes inside A's update but gets neither update nor late update in that frame; its start
    // opens the next one.
    EXPECT_EQ(Only(journal, {"awake", "enable", "start", "update", "late"}),
              (Journal{"awake:A", "enable:A", "start:A", "update:A", "awake:B", "enable:B", "late:A"}));
    journal.clear();
    world.Tick();
    EXPECT_EQ(Only(journal, {"start", "update", "late"}),
              (Journal{"start:B", "update:A", "update:B", "late:A", "late:B"}));
}

TEST_F(LifecycleTest, PassesKeepTheirOrderAcrossAddsAndDestroysDuringAPass) {
    Recorder* a = Recorded(journal, "A");
    Recorded(journal, "B");
    Recorded(journal, "C");
    world.Tick();
    a->onUpdate = [&] {
        a->onUpdate = {};
        Object::DestroyImmediate(SceneObject::Find("B"));
        Recorded(journal, "D");
        Recorded(journal, "E");
    };
    journal.clear();
    world.Tick();
    // B is gone before the pass reaches it, and C is not skipped when the list closes up. D and E
    // were added during the pass and wait for the next frame.
    EXPECT_EQ(Only(journal, {"update", "late"}), (Journal{"update:A", "update:C", "late:A", "late:C"}));
    journal.clear();
    world.Tick();
    EXPECT_EQ(Only(journal, {"start", "update"}),
              (Journal{"start:D", "start:E", "update:A", "update:C", "update:D", "update:E"}));

    // D and E moved up when B left; destroying D takes out D alone, and a component added between frames comes last.
    Object::DestroyImmediate(SceneObject::Find("D"));
    Recorded(journal, "F");
    journal.clear();
    world.Tick();
    EXPECT_EQ(Only(journal, {"fixed", "update", "late"}),
              (Journal{"fixed:A", "fixed:C", "fixed:E", "fixed:F", "update:A", "update:C", "update:E", "update:F",
                       "late:A", "late:C", "late:E", "late:F"}));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Runtime::LogCapture log;
    Recorder* faulty = Recorded(journal, "A");
    Recorded(journal, "B");
    faulty->onUpdate = [] { throw std::runtime_error("boom in update"); };
    world.Tick(0.02, 2);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "boom in update"));
    // One entry per tick: the component that throws is not switched off, and it still gets its
    // late update.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 2u);
    EXPECT_EQ(Only(journal, {"update", "late"}),
              (Journal{"update:A", "update:B", "late:A", "late:B", "update:A", "update:B", "late:A", "late:B"}));
}

TEST_F(LifecycleTest, ExceptionInAwakeStillEnables) {
    Runtime::LogCapture log;
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(journal);
    recorder->onAwake = [] { throw std::runtime_error("bad awake"); };
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("bad awake"));
    // Awake counts as done even though it threw, so enabling follows as usual.
    EXPECT_EQ(journal, (Journal{"awake:A", "enable:A"}));
}

TEST_F(LifecycleTest, ComponentDestroyedInItsOwnAwakeIsNotReturned) {
    struct SelfDestroying : Component {
        void Awake() override { Object::DestroyImmediate(this); }
    };
    SceneObject* object = SceneObject::Create("A");
    // Awake runs inside AddComponent, so the component is already gone when the call ends; null is
    // returned in place of a dangling pointer.
    EXPECT_EQ(object->AddComponent<SelfDestroying>(), nullptr);
    EXPECT_EQ(object->GetComponent<SelfDestroying>(), nullptr);
}

TEST_F(LifecycleTest, ProgrammingErrorsThrow) {
    // A component made directly, outside AddComponent, has no object to belong to, so its
    // constructor throws.
    EXPECT_THROW(Recorder stray(journal), std::logic_error);
    SceneObject* object = SceneObject::Create("A");
    // A Transform cannot be taken away from its object; it goes when the object goes.
    EXPECT_THROW(Object::Destroy(&object->transform()), std::logic_error);
    EXPECT_THROW(Object::DestroyImmediate(&object->transform()), std::logic_error);
}

TEST_F(LifecycleTest, InstanceIdsAreUniqueAcrossResets) {
    SceneObject* a = SceneObject::Create("A");
    int objectId = a->GetInstanceID();
    int transformId = a->transform().GetInstanceID();
    EXPECT_NE(objectId, transformId);
    PlayerLoop::Reset();
    SceneObject* b = SceneObject::Create("B");
    // The reset does not restart the numbering. Object and transform have separate ids, so the new
    // one must lie above both.
    EXPECT_GT(b->GetInstanceID(), std::max(objectId, transformId));
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveEnabledComponents) {
    Recorded(journal, "A");
    Recorder* disabled = Recorded(journal, "B");
    disabled->SetEnabled(false);
    journal.clear();
    PlayerLoop::SetFocus(false);
    PlayerLoop::SetPaused(true);
    EXPECT_EQ(journal, (Journal{"focus:off:A", "pause:on:A"}));
    journal.clear();

    PlayerLoop::Quit();
    // B gets neither quit nor disable because it was already disabled, but it had woken and so is
    // still destroyed.
    EXPECT_EQ(journal, (Journal{"quit:A", "disable:A", "destroy:A", "destroy:B"}));
    EXPECT_TRUE(PlayerLoop::isQuitting());
    world.Tick();
    // A tick after quitting adds nothing to the four entries.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LifecycleTest, QuitDuringAFrameWaitsForItsEnd) {
    Recorder* a = Recorded(journal, "A");
    // The call comes in mid-frame, so the late update still runs before the quit callback and the
    // teardown.
    a->onUpdate = [] { PlayerLoop::Quit(); };
    world.Tick();
    EXPECT_EQ(Only(journal, {"update", "late", "quit", "destroy"}),
              (Journal{"update:A", "late:A", "quit:A", "destroy:A"}));
}

} // namespace
