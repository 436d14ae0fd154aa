#include "core/extensions/GraphicsExtension.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

using Engine::SceneObject;

TEST(GraphicsExtensionTest, SetAlphaKeepsTheColour) {
    Halvo::Testing::TestWorld world;
    auto* renderer = SceneObject::Create("sprite")->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    GraphicsExtension::SetAlpha(*renderer, 0.25f);
    EXPECT_EQ(renderer->color(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

} // namespace
} // namespace Halvo::Core
