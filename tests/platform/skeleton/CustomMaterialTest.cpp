/*
 * Checks that a component puts override materials on a renderer while it is enabled and gives back
 * the original ones when it is disabled. Overrides are matched to the renderer's materials by
 * index, and a slot without one keeps its material. What is drawn combines the override's shader
 * and values with the texture of the material it replaces.
 */
#include "platform/skeleton/CustomMaterial.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine::Skeleton {
namespace {

TEST(CustomMaterialTest, WhileOnTheRendererDrawsTheOverrideWithItsOwnTexture) {
    Halvo::Testing::TestWorld world;
    SceneObject* object = SceneObject::Create("Skeleton");
    auto* renderer = object->AddComponent<Render::SpriteRenderer>();
    auto atlas = std::make_shared<Render::Texture2D>("Atlas", 4, 4);
    auto own = std::make_shared<Render::Material>("Skeleton", "Own");
    own->SetMainTexture(atlas);
    auto second = std::make_shared<Render::Material>("Skeleton", "Second");
    renderer->SetSharedMaterials({own, second});

    auto* flash = object->AddComponent<CustomMaterial>();
    // Switched off before the override is given, so that enabling it below is the step that
    // applies it.
    flash->SetEnabled(false);
    auto white = std::make_shared<Render::Material>("Flash", "White");
    white->SetFloat("_FillPhase", 1.0f);
    flash->SetCustomMaterials({white});

    flash->SetEnabled(true);
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    const auto& drawn = renderer->sharedMaterials()[0];
    EXPECT_EQ(drawn->shader(), "Flash");
    EXPECT_EQ(drawn->GetFloat("_FillPhase"), 1.0f);
    EXPECT_EQ(drawn->mainTexture(), atlas) << "the skeleton's own texture";
    EXPECT_EQ(white->mainTexture(), nullptr) << "the authored override is not changed";
    EXPECT_EQ(renderer->sharedMaterials()[1], second) << "no override for the second slot";

    flash->SetEnabled(false);
    // Compares pointers: the very same material object comes back, not a copy of it.
    EXPECT_EQ(renderer->sharedMaterials()[0], own);
    EXPECT_EQ(renderer->sharedMaterials()[1], second);
}

} // namespace
} // namespace Engine::Skeleton
