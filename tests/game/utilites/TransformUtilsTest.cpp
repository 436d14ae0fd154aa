/*
 * Checks the TransformUtils helpers that mirror objects through the sign of their x scale and find
 * a descendant by name. The flip tests read the local scale after each call and pass null,
 * destroyed and empty input along the way. The search test builds a small tree with two objects of
 * the same name, so that the result shows the order of the walk.
 */
#include "game/utilites/TransformUtils.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Utilites {
namespace {

// Gives Flip a component type to work on; the scale it changes belongs to the object's transform.
class Part : public Engine::Component {};

Engine::SceneObject* Scaled(const char* name, Engine::Vector3 scale, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    object->transform().SetLocalScale(scale);
    return object;
}

TEST(TransformUtilsTest, FlipSetsTheSignOfTheXScaleOnly) {
    Halvo::Testing::TestWorld world;
    Part* left = Scaled("left", {-2.0f, 3.0f, 4.0f})->AddComponent<Part>();
    Part* right = Scaled("right", {0.5f, -1.0f, 1.0f})->AddComponent<Part>();
    // The null stands between two real parts, so skipping it must not end the loop before right is
    // reached.
    std::vector<Part*> parts{left, nullptr, right};

    // The flag sets the sign instead of toggling it: true makes x positive, so -2 becomes 2 while
    // 0.5 stays as it is. The size of x and the signs of y and z are kept.
    TransformUtils::Flip(parts, true);
    EXPECT_EQ(left->transform().localScale(), Engine::Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(right->transform().localScale(), Engine::Vector3(0.5f, -1.0f, 1.0f));
    TransformUtils::Flip(parts, false);
    EXPECT_EQ(left->transform().localScale(), Engine::Vector3(-2.0f, 3.0f, 4.0f));
    EXPECT_EQ(right->transform().localScale(), Engine::Vector3(-0.5f, -1.0f, 1.0f));

    // Made before right is destroyed, because an ObjectRef can tell afterwards that its target is
    // gone, whereas the raw pointer in parts would dangle.
    std::vector<Engine::ObjectRef<Part>> handles{left, right};
    Engine::Object::DestroyImmediate(&right->sceneObject());
    TransformUtils::Flip(handles, true);
    EXPECT_EQ(left->transform().localScale(), Engine::Vector3(2.0f, 3.0f, 4.0f));
    TransformUtils::Flip(std::vector<Part*>{}, true);
}

TEST(TransformUtilsTest, FlipTransformsMirrorsTheInvertedOnesTheOtherWay) {
    Halvo::Testing::TestWorld world;
    struct Case {
        bool flip;
        bool invert;
        float x;
    };
    // Starting from x = 2, the result is positive exactly when flip and invert differ.
    const Case cases[] = {{true, false, 2.0f}, {true, true, -2.0f}, {false, false, -2.0f}, {false, true, 2.0f}};
    for (const Case& c : cases) {
        Engine::SceneObject* object = Scaled("part", {2.0f, 1.0f, 1.0f});
        TransformUtils::FlipTransforms({FlipTransform(&object->transform(), c.invert)}, c.flip);
        EXPECT_EQ(object->transform().localScale().x, c.x) << "flip " << c.flip << " invert " << c.invert;
    }
    TransformUtils::FlipTransforms({FlipTransform(nullptr, false)}, true);
}

TEST(TransformUtilsTest, GetChildWithNameSearchesDepthFirstInChildOrder) {
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* first = Engine::SceneObject::Create("first", root);
    // This Weapon lies three levels down under the first child, while the next one is a direct
    // child of root. A search level by level would return the shallow one, so finding this one
    // first proves the depth-first order.
    Engine::SceneObject* deep = Engine::SceneObject::Create("Weapon", Engine::SceneObject::Create("hand", first));
    Engine::SceneObject* later = Engine::SceneObject::Create("Weapon", root);
    Engine::SceneObject::Create("weapon", root);

    EXPECT_EQ(TransformUtils::GetChildWithName(root->transform(), "Weapon"), &deep->transform());
    EXPECT_EQ(TransformUtils::GetChildWithName(root->transform(), "hand"), deep->transform().parent());
    EXPECT_EQ(TransformUtils::GetChildWithName(later->transform(), "Weapon"), nullptr) << "itself is not its child";
    EXPECT_EQ(TransformUtils::GetChildWithName(root->transform(), "root"), nullptr);
    EXPECT_EQ(TransformUtils::GetChildWithName(root->transform(), "Weap"), nullptr) << "names match exactly";
    // Once the deep Weapon is destroyed, the inactive one is the sole exact match left, so the
    // search must not skip it.
    later->SetActive(false);
    Engine::Object::DestroyImmediate(deep);
    EXPECT_EQ(TransformUtils::GetChildWithName(root->transform(), "Weapon"), &later->transform())
        << "inactive children count";
}

} // namespace
} // namespace Game::Utilites
