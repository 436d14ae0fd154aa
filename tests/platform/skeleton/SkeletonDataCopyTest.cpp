/*
 * Checks that copies of a material, an atlas and whole skeleton data can be changed or used while
 * the source stays as it was. A material copy shares the texture object but holds its own
 * reference to it. A data copy takes over the bones, slots, skins and animations, while its
 * atlases are the ones the caller passes in.
 */
#include "platform/skeleton/SkeletonDataCopy.h"

#include "tests/platform/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace Copy = Engine::Skeleton::SkeletonDataCopy;
using Engine::Render::Material;

namespace {
// GoogleTest needs one fixture class per suite name. The plain TESTs already use
// SkeletonDataCopyTest, so the test that needs a hero gets a suite of its own.
class SkeletonDataCopyModelTest : public SkeletonTest::HeroTest {};
} // namespace

TEST(SkeletonDataCopyTest, MaterialCopyKeepsNameAndValuesAndChangesAlone) {
    Material source("Skeleton", "hero_Material");
    source.SetFloat("_Fill", 0.5f);
    auto texture = std::make_shared<Engine::Render::Texture2D>("hero", 4, 4);
    source.SetMainTexture(texture);

    const auto copy = Copy::CopyMaterial(source);
    ASSERT_NE(copy.get(), &source);
    EXPECT_EQ(copy->name(), "hero_Material");
    EXPECT_EQ(copy->shader(), "Skeleton");
    EXPECT_FLOAT_EQ(copy->GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(copy->mainTexture(), texture);

    // Replaces only the copy's reference, so the source still points to the first texture.
    copy->SetMainTexture(std::make_shared<Engine::Render::Texture2D>("sword", 4, 4));
    EXPECT_EQ(source.mainTexture(), texture);
}

TEST(SkeletonDataCopyTest, AtlasCopyNamesTheGivenMaterials) {
    const Engine::Skeleton::AtlasData source{"hero", {"hero_Material", "hero_Additive"}};
    const auto first = std::make_shared<Material>("Skeleton", "hero_Material");
    const auto second = std::make_shared<Material>("Skeleton", "hero_Glow");

    // The names come from the materials given, not from the source's list: hero_Additive gives way
    // to hero_Glow, and the null entry is left out without leaving a gap.
    const auto copy = Copy::CopyAtlas(source, {first, nullptr, second});
    EXPECT_EQ(copy.name, "hero");
    EXPECT_EQ(copy.materials, (std::vector<std::string>{"hero_Material", "hero_Glow"}));
}

TEST_F(SkeletonDataCopyModelTest, DataCopyDrivesAModelWhileTheSourceStaysAsItWas) {
    auto copy = Copy::CopySkeletonData(*data, {Engine::Skeleton::AtlasData{"hero_copy", {"hero_Material"}}});
    EXPECT_EQ(copy->name(), data->name() + " (Copy)");
    EXPECT_EQ(copy->bones.size(), data->bones.size());
    EXPECT_EQ(copy->slots.size(), data->slots.size());
    ASSERT_NE(copy->FindSkin("Boots"), nullptr);
    ASSERT_NE(copy->FindAnimation("Revive"), nullptr);
    ASSERT_EQ(copy->atlases.size(), 1u);
    EXPECT_EQ(copy->atlases[0].name, "hero_copy");
    EXPECT_EQ(data->atlases[0].name, "hero");

    // The view was already built from the source data by the fixture, so this builds it again from
    // the copy.
    ASSERT_TRUE(view->Initialize(*copy));
    EXPECT_EQ(view->skeletonDataAsset(), copy.get());
    EXPECT_NE(view->FindBone("hand_R"), nullptr);
    EXPECT_NE(view->state()->SetAnimation(0, "idle", true), nullptr);
}
