#include "core/extensions/RigidbodyExtension.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

using Engine::SceneObject;
using Engine::Vector2;

TEST(RigidbodyExtensionTest, SetXAndSetYMoveTheBodyAlongOneAxis) {
    Halvo::Testing::TestWorld world;
    SceneObject* object = SceneObject::Create("body");
    object->transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* body = object->AddComponent<Engine::Physics2D::Rigidbody2D>();

    RigidbodyExtension::SetX(*body, 5.0f);
    EXPECT_EQ(body->position(), Engine::Vector2(5.0f, 2.0f));
    RigidbodyExtension::SetY(*body, -4.0f);
    EXPECT_EQ(body->position(), Engine::Vector2(5.0f, -4.0f));
    EXPECT_FLOAT_EQ(object->transform().position().z, 3.0f);
}

} // namespace
} // namespace Halvo::Core
