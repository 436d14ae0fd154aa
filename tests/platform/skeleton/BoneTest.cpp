/*
 * Checks that bones appear as nested transforms under the hero object, take their setup pose,
 * mirror with the skeleton's horizontal scale and are replaced when the skeleton is built again.
 * The expected positions follow from the hero data, whose root bone is turned by 90 degrees.
 */
#include "SkeletonTestSupport.h"

#include "platform/engine/Vector.h"

namespace SkeletonTest {
namespace {

using Engine::Vector3;

TEST_F(HeroTest, EachBoneIsAChildObjectNestedAsTheBonesAre) {
    Engine::Transform* hand = view->FindBone("hand_R");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->sceneObject().name(), "hand_R");
    EXPECT_EQ(hand->parent(), view->FindBone("hip"));
    EXPECT_EQ(view->FindBone("hip")->parent(), view->FindBone("root"));
    EXPECT_EQ(view->FindBone("root")->parent(), &hero->transform());
    EXPECT_EQ(hero->transform().Find("root/hip/hand_R"), hand);
    EXPECT_EQ(view->FindBone("tail"), nullptr);
}

TEST_F(HeroTest, BonesTakeTheirSetupPose) {
    // The root turns a quarter: the hip at (0.5, 1) lands at (-1, 0.5), the hand 1 further along the turned x.
    EXPECT_EQ(view->FindBone("hip")->position(), Engine::Vector3(-1.0f, 0.5f, 0.0f));
    EXPECT_EQ(view->FindBone("hand_R")->position(), Engine::Vector3(-1.0f, 1.5f, 0.0f));
}

TEST_F(HeroTest, FacingMirrorsTheBonesAboutTheObject) {
    hero->transform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(skeleton().scaleX(), 1.0f);
    skeleton().SetScaleX(-1.0f);
    EXPECT_FLOAT_EQ(skeleton().scaleX(), -1.0f);
    // The hip lies 1 to the left of the object, at 9. Mirroring turns that offset into +1, so it
    // lands at 10 + 1 = 11 while y stays the same. No tick is needed for the bones to follow.
    EXPECT_EQ(view->FindBone("hip")->position(), Engine::Vector3(11.0f, 0.5f, 0.0f));
    EXPECT_EQ(view->FindBone("hand_R")->position(), Engine::Vector3(11.0f, 1.5f, 0.0f));

    skeleton().SetScaleX(1.0f);
    EXPECT_EQ(view->FindBone("hand_R")->position(), Engine::Vector3(9.0f, 1.5f, 0.0f));
}

TEST_F(HeroTest, BuildingAgainReplacesTheBoneObjects) {
    auto other = HeroData();
    ASSERT_TRUE(view->Initialize(*other));
    // The one child is the root bone; bones left over from the first build would make it two.
    EXPECT_EQ(hero->transform().childCount(), 1);
    EXPECT_EQ(view->skeletonDataAsset(), other.get());
    EXPECT_NE(view->FindBone("hand_R"), nullptr);
}

} // namespace
} // namespace SkeletonTest
