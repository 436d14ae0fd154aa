#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

using namespace Engine;
using Halvo::Testing::TestWorld;

namespace {

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    // parent at (10, 0), turned 90 degrees and scaled 2; child at local (1, 0).
    void SetUp() override {
        parent = &SceneObject::Create("parent")->transform();
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
        parent->SetLocalScale({2, 2, 1});
        child = &SceneObject::Create("child", &parent->sceneObject())->transform();
        child->SetLocalPosition({1, 0, 0});
    }
    TestWorld world;
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeRotatedAndScaledParents) {
    ExpectNear(child->position(), {10, 2, 0});
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {2, 2, 1});

    Transform* grandchild = &SceneObject::Create("grandchild", &child->sceneObject())->transform();
    grandchild->SetLocalPosition({0, 1, 0});
    grandchild->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    ExpectNear(grandchild->position(), {8, 2, 0});
    ExpectNear(grandchild->InverseTransformPoint(grandchild->TransformPoint({3, -2, 1})), {3, -2, 1});
    ExpectNear(grandchild->InverseTransformPoint({8, 2, 0}), {0, 0, 0});
    EXPECT_NEAR(grandchild->eulerAngles().z, 135.0f, 1e-3f);

    grandchild->SetPosition({0, 0, 0});
    ExpectNear(grandchild->position(), {0, 0, 0});
    ExpectNear(grandchild->localPosition(), {-1, 5, 0});
    grandchild->SetRotation(Quaternion::identity());
    EXPECT_NEAR(grandchild->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    Transform* other = &SceneObject::Create("other")->transform();
    other->SetLocalPosition({0, 5, 0});

    child->SetParent(other);
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->localPosition(), {10, -3, 0});
    EXPECT_NEAR(child->localEulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->localScale(), {2, 2, 1});

    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {10, -3, 0});
    ExpectNear(child->position(), {16, 20, 0});

    child->SetParent(nullptr);
    EXPECT_EQ(child->parent(), nullptr);
    ExpectNear(child->localPosition(), {16, 20, 0});
    EXPECT_EQ(child->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, TheWorldStampGrowsWithEveryChangeOfTheTransformOrItsParentsOnly) {
    Transform* other = &SceneObject::Create("other")->transform();
    Transform* grandchild = &SceneObject::Create("grandchild", &child->sceneObject())->transform();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    const Step steps[] = {
        {"world values read",
         [&] {
             (void)grandchild->position();
             (void)child->rotation();
             (void)parent->lossyScale();
         },
         false},
        {"an unrelated object moves",
         [&] {
             other->SetPosition({1, 2, 0});
         },
         false},
        {"a child of its own is added", [&] { SceneObject::Create("leaf", &grandchild->sceneObject()); }, false},
        {"it moves",
         [&] {
             grandchild->SetLocalPosition({0, 1, 0});
         },
         true},
        {"its parent turns", [&] { child->SetLocalRotation(Quaternion::Euler(0, 0, 10)); }, true},
        {"the top parent scales",
         [&] {
             parent->SetLocalScale({3, 3, 1});
         },
         true},
        {"the top parent is placed in world space",
         [&] {
             parent->SetPosition({0, 0, 0});
         },
         true},
        {"its parent is turned in world space", [&] { child->SetRotation(Quaternion::identity()); }, true},
        {"the top parent goes under the other object", [&] { parent->SetParent(other); }, true},
        {"it goes to the scene root, its local values kept", [&] { grandchild->SetParent(nullptr, false); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint64_t before = grandchild->worldStamp();
        step.change();
        if (step.changes)
            EXPECT_GT(grandchild->worldStamp(), before);
        else
            EXPECT_EQ(grandchild->worldStamp(), before);
    }
}

TEST_F(TransformTest, SetParentRejectsCycles) {
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(TransformTest, SiblingOrderMovesAndClamps) {
    for (const char* name : {"b", "c", "d"})
        SceneObject::Create(name, &parent->sceneObject());
    auto names = [&] {
        std::string all;
        for (int i = 0; i < parent->childCount(); ++i)
            all += parent->GetChild(i)->sceneObject().name() + " ";
        return all;
    };
    EXPECT_EQ(names(), "child b c d ");
    child->SetSiblingIndex(2);
    EXPECT_EQ(names(), "b c child d ");
    EXPECT_EQ(child->GetSiblingIndex(), 2);
    child->SetAsLastSibling();
    EXPECT_EQ(names(), "b c d child ");
    parent->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(names(), "d b c child ");
    parent->GetChild(3)->SetSiblingIndex(-5);
    EXPECT_EQ(names(), "child d b c ");
    parent->GetChild(0)->SetSiblingIndex(99);
    EXPECT_EQ(names(), "d b c child ");
    EXPECT_THROW(parent->GetChild(4), std::out_of_range);
}

TEST_F(TransformTest, FindWalksDirectChildrenAndPaths) {
    SceneObject* leaf = SceneObject::Create("leaf", &child->sceneObject());
    leaf->SetActive(false);
    EXPECT_EQ(parent->Find("child"), child);
    EXPECT_EQ(parent->Find("child/leaf"), &leaf->transform());
    EXPECT_EQ(parent->Find("leaf"), nullptr);
    EXPECT_EQ(parent->Find("child/missing"), nullptr);

    EXPECT_EQ(SceneObject::Find("child"), &child->sceneObject());
    EXPECT_EQ(SceneObject::Find("/parent/child"), &child->sceneObject());
    EXPECT_EQ(SceneObject::Find("/child"), nullptr);
    EXPECT_EQ(SceneObject::Find("child/leaf"), nullptr); // inactive
    EXPECT_EQ(SceneObject::Find("nobody"), nullptr);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Engine::Vector3 cases[] = {{0, 0, 0},  {0, 0, 90},   {0, 0, 270},  {30, 0, 0},
                                     {0, 45, 0}, {10, 20, 30}, {350, 200, 5}};
    for (const Engine::Vector3& euler : cases) {
        Engine::Vector3 back = Quaternion::Euler(euler).eulerAngles();
        EXPECT_TRUE((Quaternion::Euler(back) == Quaternion::Euler(euler)))
            << euler.x << "," << euler.y << "," << euler.z;
    }
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f, 1e-3f);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Engine::Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear((Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 0, 60)) * Engine::Vector3{1, 0, 0}, {0, 1, 0});
}

TEST(Vector, BasicOperations) {
    Engine::Vector3 a{3, 4, 0};
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_TRUE(a.normalized() == Engine::Vector3(0.6f, 0.8f, 0));
    EXPECT_TRUE(Engine::Vector3::zero().normalized() == Engine::Vector3::zero());
    EXPECT_FLOAT_EQ(Engine::Vector3::Distance({1, 1, 1}, {1, 1, 3}), 2.0f);
    EXPECT_TRUE(Engine::Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f) == Engine::Vector3(10, 0, 0));
    EXPECT_TRUE(Engine::Vector2::Lerp({0, 0}, {10, 20}, 0.5f) == Engine::Vector2(5, 10));
    EXPECT_TRUE((a - Engine::Vector3{3, 4, 0} + 2.0f * Engine::Vector3::one() == Engine::Vector3(2, 2, 2)));
    EXPECT_TRUE(Engine::Vector3(0.1f + 0.2f, 0, 0) == Engine::Vector3(0.3f, 0, 0));
    EXPECT_FALSE(Engine::Vector3(0.001f, 0, 0) == Engine::Vector3::zero());
    Engine::Vector2 flat = Engine::Vector3{1, 2, 3};
    EXPECT_TRUE(flat == Engine::Vector2(1, 2));
}

} // namespace
