/*
 * Checks how skins are merged and how a skeleton chooses what each slot shows. Attachments are
 * keyed by slot and name together, so adding a skin overwrites equal keys and keeps the others
 * beside them. The skeleton looks in its current skin first and then in the data's default skin,
 * which is why the cape shows under each skin tried here.
 */
#include "SkeletonTestSupport.h"

#include <vector>

namespace SkeletonTest {
namespace {

using Engine::Skeleton::Skin;

// The game's way of dressing a hero: an empty "Complex" skin filled from named skins, unknown names skipped.
Skin Compose(const Engine::Skeleton::SkeletonData& data, const std::vector<const char*>& names) {
    Skin complex("Complex");
    // The order of the names matters, since a later skin overwrites what an earlier one set for
    // the same slot and name.
    for (const char* name : names)
        if (const Skin* skin = data.FindSkin(name))
            complex.AddSkin(*skin);
    return complex;
}

struct CompositionCase {
    const char* name;
    std::vector<const char*> skins;
    const char* weaponPath;
    // The base skin has two attachments. Weapon replaces one of them, so the count stays at two,
    // but Boots adds "boots" beside "body" on the body slot and makes it three.
    std::size_t attachments;
};

class SkinCompositionTest : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(SkinCompositionTest, MergesAttachmentsAndTheLaterSkinWinsPerSlotAndName) {
    auto data = HeroData();
    const CompositionCase& c = GetParam();
    Skin complex = Compose(*data, c.skins);
    EXPECT_EQ(complex.name(), "Complex");
    EXPECT_EQ(complex.attachments().size(), c.attachments);
    const Engine::Skeleton::Attachment* weapon = complex.GetAttachment("weapon", "weapon");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->path, c.weaponPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinCompositionTest,
    ::testing::Values(CompositionCase{"BaseOnly", {"base"}, "base/club", 2},
                      CompositionCase{"EquipmentAfterBase", {"base", "Weapon", "Boots"}, "items/sword", 3},
                      CompositionCase{"BaseAfterEquipment", {"Weapon", "base"}, "base/club", 2},
                      CompositionCase{"UnknownSkipped", {"base", "Helmet", "Weapon"}, "items/sword", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkinTest, AddingASkinToItselfChangesNothing) {
    Skin skin("own");
    skin.SetAttachment({"body", "body", "a"});
    // The skin is read and written at once here. Its key already exists, so the count must stay at
    // one.
    skin.AddSkin(skin);
    EXPECT_EQ(skin.attachments().size(), 1u);
}

TEST_F(HeroTest, SlotsShowTheSkinsAttachmentElseTheDefaultSkins) {
    // Gives "-" both for a slot that shows nothing and for one that does not exist, such as
    // "tail".
    auto path = [&](const char* slot) {
        const Engine::Skeleton::Attachment* shown = skeleton().GetAttachment(slot);
        return shown ? shown->path : std::string("-");
    };
    EXPECT_EQ(skeleton().skin(), nullptr);
    EXPECT_EQ(path("weapon"), "-");
    EXPECT_EQ(path("cape"), "common/cape");

    ASSERT_TRUE(skeleton().SetSkin("base"));
    EXPECT_EQ(skeleton().skin()->name(), "base");
    EXPECT_EQ(path("weapon"), "base/club");

    // The composed skin is a temporary that is gone after this statement, yet the skeleton still
    // reads it below, so the skeleton must keep its own copy.
    skeleton().SetSkin(Compose(*data, {"base", "Weapon"}));
    EXPECT_EQ(skeleton().skin()->name(), "Complex");
    EXPECT_EQ(path("weapon"), "items/sword");
    EXPECT_EQ(path("body"), "base/body");
    EXPECT_EQ(path("cape"), "common/cape");
    EXPECT_EQ(path("tail"), "-");

    EXPECT_FALSE(skeleton().SetSkin("Helmet"));
    EXPECT_EQ(skeleton().skin()->name(), "Complex") << "an unknown skin changes nothing";
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "no skin 'Helmet'"));

    skeleton().ClearSkin();
    // Returns the slots to their setup attachments. With only the default skin left to look in,
    // the weapon slot finds nothing.
    skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(path("weapon"), "-");
}

TEST_F(HeroTest, TheDataNamesItsAtlasMaterials) {
    ASSERT_EQ(data->atlases.size(), 1u);
    EXPECT_EQ(data->atlases[0].materials, (std::vector<std::string>{"hero_Material", "hero_Additive"}));
}

} // namespace
} // namespace SkeletonTest
