/*
 * Tests two small layout helpers. ElementsConfiguratorGroup copies positions and scales from a
 * preset chosen by the number of children in use, and CheckBox switches between two canvas groups,
 * at once or with a fade.
 */
#include "ui/utils/CheckBox.h"
#include "ui/utils/ElementsConfiguratorGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector3;

class ElementsConfiguratorGroupTest : public ::testing::Test {
protected:
    ElementsConfiguratorGroupTest() {
        auto* object = Engine::SceneObject::Create("group");
        group = object->AddComponent<UI::Utils::ElementsConfiguratorGroup>();
        for (int i = 0; i < 3; ++i)
            children.push_back(&Engine::SceneObject::Create("child", object)->transform());
        std::vector<UI::Utils::SpacingSetting> settings;
        // Builds one preset for a single child and one for two. The values encode the preset and
        // the index: the second transform of the two-child preset stands at x = 10 x 2 + 1 = 21,
        // while the single one stands at 10.
        for (int count : {1, 2}) {
            UI::Utils::SpacingSetting setting;
            for (int i = 0; i < count; ++i) {
                // Presets are created outside the group, so they do not count among its children.
                auto* preset = &Engine::SceneObject::Create("preset")->transform();
                preset->SetPosition({10.0f * count + i, 5.0f, 1.0f});
                preset->SetLocalScale({0.5f * count, 1.0f, 1.0f});
                setting.Transforms.emplace_back(preset);
            }
            settings.push_back(std::move(setting));
        }
        group->SetSpacingSettings(std::move(settings));
    }

    Halvo::Testing::TestWorld world;
    UI::Utils::ElementsConfiguratorGroup* group = nullptr;
    std::vector<Engine::Transform*> children;
};

TEST_F(ElementsConfiguratorGroupTest, ChildrenTakeThePresetOfTheirCount) {
    group->Refresh(2);
    EXPECT_EQ(children[0]->position(), (Vector3{20.0f, 5.0f, 1.0f}));
    EXPECT_EQ(children[1]->position(), (Vector3{21.0f, 5.0f, 1.0f}));
    EXPECT_EQ(children[1]->localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    // Only the first two children are placed; the third lies beyond the requested count and keeps
    // its position.
    EXPECT_EQ(children[2]->position(), (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ElementsConfiguratorGroupTest, ACountWithoutAPresetLeavesTheChildren) {
    // There are three children but no preset with three transforms, so the call must change
    // nothing and not fall back to a smaller preset.
    group->Refresh(3);
    for (Engine::Transform* child : children)
        EXPECT_EQ(child->position(), (Vector3{0.0f, 0.0f, 0.0f}));
}

class CheckBoxTest : public ::testing::Test {
protected:
    CheckBoxTest() {
        auto* object = Engine::SceneObject::Create("check");
        box = object->AddComponent<UI::Utils::CheckBox>();
        checked = Engine::SceneObject::Create("on", object)->AddComponent<Engine::UI::CanvasGroup>();
        unchecked = Engine::SceneObject::Create("off", object)->AddComponent<Engine::UI::CanvasGroup>();
        box->SetImages(checked, unchecked);
    }

    Halvo::Testing::TestWorld world;
    UI::Utils::CheckBox* box = nullptr;
    Engine::UI::CanvasGroup* checked = nullptr;
    Engine::UI::CanvasGroup* unchecked = nullptr;
};

TEST_F(CheckBoxTest, OnlyTheShownLookTakesInput) {
    box->Check(true);
    EXPECT_EQ(checked->alpha(), 1.0f);
    EXPECT_EQ(unchecked->alpha(), 0.0f);
    // Alpha alone would not be enough: a transparent group that still blocked raycasts could catch
    // the clicks meant for the visible one.
    EXPECT_TRUE(checked->interactable() && checked->blocksRaycasts());
    EXPECT_FALSE(unchecked->interactable() || unchecked->blocksRaycasts());
    box->Check(false);
    EXPECT_EQ(checked->alpha(), 0.0f);
    EXPECT_TRUE(unchecked->interactable() && unchecked->blocksRaycasts());
}

TEST_F(CheckBoxTest, AnimatedLooksFadeAndAQuickChangeEndsOnTheLatest) {
    box->SetAnimation(true);
    box->Check(true);
    world.Tick(0.05);
    // Reverses the change while the first fade is still running. The checked look must not jump to
    // 0 but fade from where it is, hence the alpha above 0 right after the call.
    box->Check(false);
    EXPECT_GT(checked->alpha(), 0.0f);
    // Another 0.5 s lets the fades finish. If the earlier fade were still active it would pull the
    // two looks back towards the checked state.
    world.Tick(0.05, 10);
    EXPECT_EQ(checked->alpha(), 0.0f);
    EXPECT_EQ(unchecked->alpha(), 1.0f);
}

} // namespace
