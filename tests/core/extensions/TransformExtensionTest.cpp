#include "core/extensions/TransformExtension.h"

#include "platform/engine/Application.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace Halvo::Core {
namespace {

using namespace TransformExtension;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

class TransformExtensionTest : public testing::Test {
protected:
    SceneObject* Make(const char* name, SceneObject* parent = nullptr) { return SceneObject::Create(name, parent); }

    Halvo::Testing::TestWorld world;
};

TEST_F(TransformExtensionTest, SettersReplaceOnlyTheNamedCoordinates) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> set;
        Engine::Vector3 world;
        Engine::Vector3 local;
    };
    // The parent at (10, 20, 30) tells world from local.
    const Case cases[] = {
        {"SetX", [](Transform& t) { SetX(t, 5.0f); }, {5, 22, 33}, {-5, 2, 3}},
        {"SetY", [](Transform& t) { SetY(t, 5.0f); }, {11, 5, 33}, {1, -15, 3}},
        {"SetZ", [](Transform& t) { SetZ(t, 5.0f); }, {11, 22, 5}, {1, 2, -25}},
        {"SetXY", [](Transform& t) { SetXY(t, 5.0f, 6.0f); }, {5, 6, 33}, {-5, -14, 3}},
        {"SetLocalX", [](Transform& t) { SetLocalX(t, 5.0f); }, {15, 22, 33}, {5, 2, 3}},
        {"SetLocalY", [](Transform& t) { SetLocalY(t, 5.0f); }, {11, 25, 33}, {1, 5, 3}},
        {"SetLocalZ", [](Transform& t) { SetLocalZ(t, 5.0f); }, {11, 22, 35}, {1, 2, 5}},
    };
    SceneObject* parent = Make("parent");
    parent->transform().SetPosition({10, 20, 30});
    Transform& child = Make("child", parent)->transform();
    for (const Case& c : cases) {
        child.SetLocalPosition({1, 2, 3});
        c.set(child);
        EXPECT_EQ(child.position(), c.world) << c.name;
        EXPECT_EQ(child.localPosition(), c.local) << c.name;
    }
}

TEST_F(TransformExtensionTest, LocalIdentityAndForward) {
    Transform& t = Make("t")->transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({2, 2, 2});
    t.SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(Forward(t), Engine::Vector3(1, 0, 0));

    LocalIdentity(t);
    EXPECT_EQ(t.localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(t.localScale(), Engine::Vector3::one());
    EXPECT_EQ(t.localRotation(), Quaternion::identity());
    EXPECT_EQ(Forward(t), Engine::Vector3(0, 0, 1));
}

TEST_F(TransformExtensionTest, DestroyAllChildrenDefersWhilePlayingAndIsImmediateOtherwise) {
    Engine::TestDataRoot root; // restores the run state
    for (const bool playing : {true, false}) {
        Engine::Application::SetPlaying(playing);
        SceneObject* parent = Make("parent");
        Engine::ObjectRef<SceneObject> first = Make("first", parent), second = Make("second", parent);
        Make("grandchild", second.Get());

        DestroyAllChildren(parent->transform());
        EXPECT_EQ(first == nullptr, !playing) << playing;
        world.Tick();
        EXPECT_EQ(first, nullptr) << playing;
        EXPECT_EQ(second, nullptr) << playing;
        EXPECT_EQ(parent->transform().childCount(), 0) << playing;
    }
}

TEST_F(TransformExtensionTest, GetChildsReplacesTheListWithTheDirectChildren) {
    SceneObject* parent = Make("parent");
    Transform* a = &Make("a", parent)->transform();
    Transform* b = &Make("b", parent)->transform();
    Make("grandchild", &a->sceneObject());
    std::vector<Transform*> result{&parent->transform()};
    GetChilds(parent->transform(), result);
    EXPECT_EQ(result, (std::vector<Transform*>{a, b}));
}

TEST_F(TransformExtensionTest, FindDeepChildSearchesBreadthFirstFromTheParentItself) {
    SceneObject* parent = Make("target");
    SceneObject* branch = Make("branch", parent);
    SceneObject* deep = Make("item", Make("inner", branch));
    SceneObject* shallow = Make("item", parent); // later sibling, but one level up
    shallow->SetActive(false);

    EXPECT_EQ(FindDeepChild(parent->transform(), "target"), &parent->transform());
    EXPECT_EQ(FindDeepChild(parent->transform(), "item"), &shallow->transform());
    EXPECT_EQ(FindDeepChild(branch->transform(), "item"), &deep->transform());
    EXPECT_EQ(FindDeepChild(parent->transform(), "ite"), nullptr);
}

class Marker : public Engine::Component {};

TEST_F(TransformExtensionTest, GetChildComponentsTakesOnlyActiveDirectChildren) {
    SceneObject* parent = Make("parent");
    parent->AddComponent<Marker>();
    Marker* first = Make("first", parent)->AddComponent<Marker>();
    SceneObject* middle = Make("middle", parent);
    Make("grandchild", middle)->AddComponent<Marker>();
    SceneObject* hidden = Make("hidden", parent);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    Marker* last = Make("last", parent)->AddComponent<Marker>();

    EXPECT_EQ(GetChildComponents<Marker>(parent->transform()), (std::vector<Marker*>{first, last}));
}

// Stands for a UI rectangle, which lives in a layer above this one.
struct Corners {
    std::array<Engine::Vector3, 4> corners;
    std::array<Engine::Vector3, 4> GetWorldCorners() const { return corners; }
};

TEST_F(TransformExtensionTest, GetWorldBoundsEnclosesTheFourCorners) {
    const Corners turned{
        {Engine::Vector3{0, -1, 0}, Engine::Vector3{2, 0, 1}, Engine::Vector3{1, 3, 0}, Engine::Vector3{-1, 2, 0}}};
    const Engine::Bounds bounds = GetWorldBounds(turned);
    EXPECT_EQ(bounds.min(), Engine::Vector3(-1, -1, 0));
    EXPECT_EQ(bounds.max(), Engine::Vector3(2, 3, 1));
}

} // namespace
} // namespace Halvo::Core
