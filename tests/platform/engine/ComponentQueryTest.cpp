/*
 * Runs component lookups over a small tree of scene objects and compares what comes back and in
 * what order. The fixture builds the same tree for each test, and the health values serve as
 * labels, so an expected list such as {1, 3} names the bodies found. One body sits on an inactive
 * object and so probes the flag that includes inactive ones. The last tests cover references that
 * empty on destruction, and what a new parent does to an object's activation and scene.
 */
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/Recorder.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;
using Halvo::Testing::Journal;
using Halvo::Testing::Only;
using Halvo::Testing::Recorded;
using Halvo::Testing::TestWorld;

namespace {

// Shares no base with Component, so finding a Body through it tests a lookup that does not follow
// the component's own class chain.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

struct Body : Component, IDamageable {
    explicit Body(int health = 1)
        : health(health) {}
    int Health() const override { return health; }
    int health;
};

struct Marker : Component {};

// root(Body 1) -> [a(Marker) -> [a1(Body 2, inactive)], b(Body 3)]
class ComponentQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("root");
        root->AddComponent<Body>(1);
        a = SceneObject::Create("a", root);
        a->AddComponent<Marker>();
        a1 = SceneObject::Create("a1", a);
        a1->AddComponent<Body>(2);
        a1->SetActive(false);
        b = SceneObject::Create("b", root);
        b->AddComponent<Body>(3);
    }
    static std::vector<int> Healths(const std::vector<IDamageable*>& found) {
        std::vector<int> healths;
        for (auto* item : found)
            healths.push_back(item->Health());
        return healths;
    }
    TestWorld world;
    SceneObject *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr;
};

TEST_F(ComponentQueryTest, LooksUpByClassOrInterface) {
    EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());
    EXPECT_EQ(root->GetComponent<IDamageable>()->Health(), 1);
    EXPECT_EQ(a->GetComponent<IDamageable>(), nullptr);
    // The Transform that comes with the object counts as a component too, next to the Body.
    EXPECT_EQ(root->GetComponents<Component>().size(), 2u);

    Marker* marker = a->GetOrAddComponent<Marker>();
    EXPECT_EQ(marker, a->GetComponent<Marker>());
    Marker* added = b->GetOrAddComponent<Marker>();
    EXPECT_EQ(added, b->GetComponent<Marker>());
    EXPECT_EQ(b->GetComponents<Marker>().size(), 1u);
}

TEST_F(ComponentQueryTest, InChildrenIsDepthFirstAndSkipsInactiveUnlessAsked) {
    EXPECT_EQ(Healths(root->GetComponentsInChildren<IDamageable>()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Healths(root->GetComponentsInChildren<IDamageable>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(root->GetComponentInChildren<Body>()->health, 1);
    EXPECT_EQ(a->GetComponentInChildren<Body>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Body>(true)->health, 2);
    // The search starts with the object itself, and a1 is inactive, so even its own Body is passed
    // over without the flag.
    EXPECT_EQ(a1->GetComponentInChildren<Body>(), nullptr);
}

TEST_F(ComponentQueryTest, InParentWalksUpFromSelf) {
    EXPECT_EQ(b->GetComponentInParent<Body>()->health, 3);
    EXPECT_EQ(a->GetComponentInParent<Body>()->health, 1);
    EXPECT_EQ(a1->GetComponentInParent<Body>()->health, 1); // a1 itself is inactive
    EXPECT_EQ(a1->GetComponentInParent<Body>(true)->health, 2);
    EXPECT_EQ(a1->GetComponent<Body>()->GetComponentInParent<Marker>(true), a->GetComponent<Marker>());
}

TEST_F(ComponentQueryTest, FindObjectsOfTypeCoversLoadedScenesAndThePersistentOne) {
    SceneObject* kept = SceneObject::Create("kept");
    kept->AddComponent<Body>(4);
    Object::DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    // The persistent scene comes after the active one, so kept's 4 is last although kept was made
    // in the active scene.
    EXPECT_EQ(Healths(Object::FindObjectsOfType<IDamageable>()), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Healths(Object::FindObjectsOfType<IDamageable>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), a->GetComponent<Marker>());
    // Switching off root hides everything below it, a's Marker included, while kept is outside
    // that tree and still found.
    root->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Healths(Object::FindObjectsOfType<IDamageable>()), (std::vector<int>{4}));
}

TEST_F(ComponentQueryTest, ObjectRefWorksThroughInterfacesAndConversions) {
    ObjectRef<IDamageable> damageable = b->GetComponent<IDamageable>();
    ObjectRef<Body> body = b->GetComponent<Body>();
    ObjectRef<Component> component = body;
    EXPECT_EQ(damageable->Health(), 3);
    EXPECT_EQ(component.Get(), b->GetComponent<Body>());
    EXPECT_TRUE(ObjectRef<Body>() == nullptr);
    // Implements the interface without being an engine object, so a reference to it could not
    // notice its destruction and is refused.
    struct NotAnObject : IDamageable {
        int Health() const override { return 0; }
    } stray;
    EXPECT_THROW(ObjectRef<IDamageable>{&stray}, std::logic_error);

    Object::DestroyImmediate(b);
    EXPECT_TRUE(damageable == nullptr);
    EXPECT_TRUE(body == nullptr);
    EXPECT_TRUE(component == nullptr);
}

TEST_F(ComponentQueryTest, ReparentingFollowsTheNewParentsActivation) {
    Journal journal;
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    Recorded(journal, "moved", b);
    // Drops the entries made when the recorder was added, leaving just what the moves cause.
    journal.clear();
    // b's own active flag stays on; the callbacks come from the change in its parents' state
    // alone.
    b->transform().SetParent(&inactive->transform());
    EXPECT_EQ(journal, (Journal{"disable:moved"}));
    b->transform().SetParent(&root->transform());
    EXPECT_EQ(journal, (Journal{"disable:moved", "enable:moved"}));
}

TEST_F(ComponentQueryTest, ReparentingUnderAnotherScenesObjectMovesTheSubtree) {
    SceneObject* kept = SceneObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    a->transform().SetParent(&kept->transform());
    EXPECT_EQ(a->scene(), kept->scene());
    // a1 was not moved itself, so this shows that the scene change reaches the children.
    EXPECT_EQ(a1->scene(), kept->scene());
    EXPECT_EQ(root->scene(), SceneManager::GetActiveScene());

    Runtime::LogCapture log;
    // By now a is a child of kept, and only a root object can be made persistent, hence the
    // warning.
    Object::DontDestroyOnLoad(a);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "not a root object"));
}

} // namespace
