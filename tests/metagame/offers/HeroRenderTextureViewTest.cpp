/*
 * Checks how a hero's preview is dressed, animated and kept apart from the source model. The view
 * gives the model copies of its skeleton data and materials; Equip picks skins from the offered
 * items, puts their textures on those copies and starts the clips. The later tests destroy the
 * view to see what goes with it and what must remain.
 */
#include "metagame/offers/HeroRenderTextureView.h"
#include "metagame/offers/OfferItem.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/metagame/offers/HeroViewTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Metagame::Offers::OfferItem;
using Skins = std::vector<std::string>;

namespace {

class HeroRenderTextureViewTest : public HeroViewTesting::HeroViewFixture {
protected:
    // Searches the view's copies only, so a result is never the source material. Gives null when
    // no copy has the name.
    std::shared_ptr<Engine::Render::Material> CopyNamed(const std::string& name) const {
        for (const auto& copy : view->materialCopies())
            if (copy->name() == name)
                return copy;
        return nullptr;
    }
    // Takes the expected texture from the catalogue row, so the checks compare the same object and
    // not just a name.
    std::shared_ptr<Engine::Render::Texture2D> SkinOf(const std::string& id) const {
        const auto* row =
            dynamic_cast<const HeroViewTesting::EquipmentItem*>(catalogue.GetGameItem(id)->GetItemData(1));
        return row->SkinTexture()->GetSprite();
    }
};

} // namespace

TEST_F(HeroRenderTextureViewTest, EquipDressesOnlyItsHerosEquipmentAndEndsWithBoots) {
    Wake();
    struct Case {
        const char* name;
        std::vector<OfferItem> items;
        Skins skins;
        const char* weapon; // the item whose skin the weapon material shows, or none
        const char* cuirass;
    };
    // Skins follow the order of the accepted items, with "Boots" last: armour, a foreign sword and
    // Alesha's sword give Cuirass, Weapon, Boots.
    const Case cases[] = {
        {"no items", {}, {"Boots"}, nullptr, nullptr},
        {"one weapon", {{"alesha_sword", 1}}, {"Weapon", "Boots"}, "alesha_sword", nullptr},
        {"another hero's, every hero's, a currency, a row that is no equipment, a slot without prototype, unknown",
         {{"ilya_sword", 1}, {"potion", 1}, {"gold", 100}, {"odd_sword", 1}, {"alesha_pads", 1}, {"nothing", 1}},
         {"Boots"},
         nullptr,
         nullptr},
        {"in the items' order among others",
         {{"alesha_armor", 2}, {"ilya_sword", 1}, {"alesha_sword", 1}},
         {"Cuirass", "Weapon", "Boots"},
         "alesha_sword",
         "alesha_armor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copies live on between cases. Without clearing them, the sword from the second case
        // would still show in the third, which expects no weapon.
        for (const auto& copy : view->materialCopies())
            copy->SetMainTexture(nullptr);
        view->Equip(c.items);
        EXPECT_EQ(view->lastSkins(), c.skins);
        ASSERT_NE(model->skeleton()->skin(), nullptr);
        EXPECT_EQ(model->skeleton()->skin()->name(), "Complex");
        EXPECT_EQ(CopyNamed("Alesha_Weapon")->mainTexture(), c.weapon ? SkinOf(c.weapon) : nullptr);
        EXPECT_EQ(CopyNamed("Alesha_Cuirass")->mainTexture(), c.cuirass ? SkinOf(c.cuirass) : nullptr);
    }
    EXPECT_EQ(weaponMaterial->mainTexture(), nullptr) << "the battle hero's material is never dressed";
    EXPECT_EQ(cuirassMaterial->mainTexture(), nullptr);
}

TEST_F(HeroRenderTextureViewTest, EquipRevivesFromHalfASecondThenIdlesOneAndAHalfSecondsLater) {
    Wake();
    view->Equip({});
    Engine::Skeleton::AnimationState& state = *model->state();
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Revive");
    EXPECT_FALSE(state.GetCurrent(0)->loop());
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0.5f);

    // Only the animation state is advanced, so the times are exact: 0.9 s is before the change at
    // 1.5 s, and the next 0.7 s make 1.6.
    state.Update(0.9f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Revive");
    state.Update(0.7f);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(state.GetCurrent(0)->loop());

    view->Equip({{"alesha_sword", 1}});
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Revive") << "each dressing starts the clips again";
}

TEST_F(HeroRenderTextureViewTest, TheModelRunsOnCopiesThatGoWithTheView) {
    Wake();
    Engine::Skeleton::SkeletonData* copy = view->skeletonDataCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, data.get());
    EXPECT_EQ(model->skeletonDataAsset(), copy);
    ASSERT_EQ(copy->atlases.size(), 1u);
    EXPECT_EQ(copy->atlases[0].materials, (Skins{"Alesha_Weapon", "Alesha_Cuirass", "hero_Shadow"}))
        << "the copied atlas names the copies";

    ASSERT_EQ(view->materialCopies().size(), 3u);
    EXPECT_NE(CopyNamed("Alesha_Weapon"), weaponMaterial);
    EXPECT_EQ(CopyNamed("Alesha_Weapon")->shader(), "Spine/Skeleton");
    EXPECT_NE(CopyNamed("hero_Shadow"), nullptr) << "a name no prototype holds gets a material of its own";

    // Weak pointers let the test see the copies released without keeping them alive itself.
    std::vector<std::weak_ptr<Engine::Render::Material>> watched;
    for (const auto& material : view->materialCopies())
        watched.push_back(material);
    // The plain pointer cannot tell whether its object still exists; this reference turns false
    // once the copy is destroyed.
    Engine::ObjectRef<Engine::Skeleton::SkeletonData> copyRef(copy);
    Engine::Object::DestroyImmediate(root);
    EXPECT_FALSE(copyRef);
    for (const auto& material : watched)
        EXPECT_TRUE(material.expired());
    EXPECT_EQ(data->atlases[0].materials.size(), 3u) << "the source stays as it was";
}

TEST_F(HeroRenderTextureViewTest, AModelOutsideTheViewGoesBackToItsOwnDataWhenTheViewGoes) {
    // Detached from the root, the model outlives the view destroyed below and must not be left on
    // the view's copy.
    heroObject->transform().SetParent(nullptr);
    Wake();
    ASSERT_EQ(model->skeletonDataAsset(), view->skeletonDataCopy());
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(model->skeletonDataAsset(), data.get());
    // Playing a clip shows that the model still works on its own data after the copy is gone.
    EXPECT_NE(model->state()->SetAnimation(0, "idle", true), nullptr);
}
