/*
 * Drives images, sliders, toggles, input fields and scripted input, and checks the values they
 * settle on and the notifications they send. Most tests build their objects in code with the
 * fixture's Make and hang a control's graphic or text below it; one reads its toggles from a scene
 * file. Listeners append to local vectors, so the order and number of notifications are compared
 * along with the final state. The last test needs no fixture and resets the static input state
 * before and after its checks.
 */
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Registration.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine::UI;
using Engine::SceneObject;

namespace {

class ControlsTest : public testing::Test {
protected:
    // Creates a new object for each call, so names may repeat, as they do for the three toggles
    // called "Dot".
    template <class T> T* Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<T>();
    }
    Halvo::Testing::TestWorld world;
};

TEST_F(ControlsTest, ImageFillAmountIsClamped) {
    auto* image = Make<Image>("Cooldown");
    struct Case {
        float set;
        float expected;
    };
    // NaN needs a case of its own because its comparisons are false, so a clamp built on < and >
    // alone would let it through; it has to become 0.
    for (Case c : {Case{0.4f, 0.4f}, Case{-0.001f, 0.0f}, Case{1.5f, 1.0f}, Case{1.0f, 1.0f},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << "set " << c.set;
    }
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesChangesOnly) {
    auto* slider = Make<Slider>("Slider");
    auto* fill = Make<RectTransform>("Fill", &slider->sceneObject());
    slider->SetFillRect(fill);
    std::vector<float> changes;
    slider->onValueChanged().AddListener([&](float value) { changes.push_back(value); });

    slider->SetValue(0.25f);
    // Setting the value it already has sends nothing. The 3 that follows is clamped to 1 before it
    // is reported, and the 0.5 is set silently, which leaves 0.25 and 1 in the list.
    slider->SetValue(0.25f);
    slider->SetValue(3.0f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));
    // The fill must follow a silent change too, or the picture would no longer match the value.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);

    // The range has to grow before the value is set, as the earlier 0 to 1 range would cut 6.6 to
    // 1. Now 6.6 rounds to 7, and 7 / 10 gives 0.7.
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

// Both toggles are on in the file while their group allows one, so the load has to settle the
// conflict. The test checks how many stay on, not which.
TEST_F(ControlsTest, TogglesReadFromAFileJoinTheirGroup) {
    Engine::UI::RegisterTypes();
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "halvo-toggles.scene.json";
    std::ofstream(file) << R"({"objects": [{"name": "Dots", "components": [
        {"type": "ToggleGroup", "id": 1, "fields": {"allowSwitchOff": false}},
        {"type": "Toggle", "id": 2, "fields": {"isOn": true, "group": {"ref": 1}}},
        {"type": "Toggle", "id": 3, "fields": {"isOn": true, "group": {"ref": 1}}}]}]})";
    const auto loaded = Engine::SceneFile::Load(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    SceneObject* dots = SceneObject::Find("Dots");
    ASSERT_NE(dots, nullptr);
    auto* group = dots->GetComponent<ToggleGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->allowSwitchOff());
    EXPECT_EQ(group->ActiveToggles().size(), 1u) << "the group keeps one of the toggles on";
    const std::vector<Toggle*> toggles = dots->GetComponents<Toggle>();
    ASSERT_EQ(toggles.size(), 2u);
    // The toggle that was switched off must still belong to the group.
    EXPECT_EQ(toggles[0]->group(), group);
    EXPECT_EQ(toggles[1]->group(), group);
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto* group = Make<ToggleGroup>("Dots");
    std::vector<Toggle*> dots;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = Make<Toggle>("Dot", &group->sceneObject());
        auto* check = Make<Image>("Check", &toggle->sceneObject());
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
        // The index is captured by value because the loop changes it before the listeners run; the
        // list is captured by reference so that the toggles share it.
        toggle->onValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        dots.push_back(toggle);
    }
    EventSystem::Tap(dots[0]->sceneObject());
    // Turning the third toggle on turns the first off, and the first reports before the third:
    // "0-", then "2+". The second was off already and reports nothing.
    EventSystem::Tap(dots[2]->sceneObject());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(dots[0]->graphic()->enabled());
    EXPECT_TRUE(dots[2]->graphic()->enabled());

    EventSystem::Tap(dots[2]->sceneObject()); // the last one on stays on
    EXPECT_TRUE(dots[2]->isOn());
    // With switching off allowed, the same tap that was refused a moment ago now leaves the group
    // with no toggle on.
    group->SetAllowSwitchOff(true);
    EventSystem::Tap(dots[2]->sceneObject());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, AToggleBelongsToOneGroupAtATimeAndLeavesItWhenItGoes) {
    auto* first = Make<ToggleGroup>("First");
    auto* second = Make<ToggleGroup>("Second");
    auto* toggle = Make<Toggle>("Dot");
    // ActiveToggles lists toggles that are on, so the toggle is switched on first to make its
    // membership visible.
    toggle->SetIsOn(true);
    toggle->SetGroup(first);
    toggle->SetGroup(second);
    EXPECT_TRUE(first->ActiveToggles().empty()) << "it left the first group";
    EXPECT_EQ(second->ActiveToggles(), std::vector<Toggle*>{toggle});

    // Destroys the group the toggle is in at this point, so the next SetGroup starts from a group
    // that no longer exists.
    Engine::Object::DestroyImmediate(&second->sceneObject());
    toggle->SetGroup(first); // leaving a group that is gone does nothing
    EXPECT_EQ(first->ActiveToggles(), std::vector<Toggle*>{toggle});

    auto* other = Make<Toggle>("Other");
    other->SetIsOnWithoutNotify(true);
    {
        // Registering does not switch the other toggle off, so two are on here. The membership
        // lasts as long as this subscription and ends with the block.
        Runtime::ScopedSubscription membership = first->RegisterToggleScoped(*other);
        EXPECT_EQ(first->ActiveToggles().size(), 2u);
    }
    EXPECT_EQ(first->ActiveToggles(), std::vector<Toggle*>{toggle}) << "withdrawn with its subscription";
    Runtime::ScopedSubscription outlived = first->RegisterToggleScoped(*other);
    Engine::Object::DestroyImmediate(&first->sceneObject());
    outlived.Reset(); // the group went first: nothing to withdraw
}

TEST_F(ControlsTest, InputFieldFiltersTypingByContentType) {
    auto* field = Make<InputField>("Count");
    auto* shown = Make<Text>("Text", &field->sceneObject());
    field->SetTextComponent(shown);
    std::vector<std::string> values;
    std::vector<std::string> ended;
    field->onValueChanged().AddListener([&](std::string value) { values.push_back(value); });
    field->onEndEdit().AddListener([&](std::string value) { ended.push_back(value); });

    struct Case {
        ContentType type;
        std::string typed;
        std::string kept;
    };
    // The integer field keeps a minus at the front and drops the later one and the letter. The
    // decimal field keeps the comma as its separator and drops the dot that follows. The
    // alphanumeric field drops the dash, the space and the Cyrillic letter, while the standard
    // field keeps its text whole.
    const std::vector<Case> cases = {
        {ContentType::IntegerNumber, "-12-3a", "-123"},
        {ContentType::DecimalNumber, "1,5.2", "1,52"},
        {ContentType::Alphanumeric, "ab-1 ж", "ab1"},
        {ContentType::Standard, "ж x", "ж x"},
    };
    for (const Case& c : cases) {
        // Type adds to the text already there, so each case starts empty; clearing it silently
        // keeps the count of notifications below to the typing.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    EXPECT_EQ(shown->text(), "ж x");
    field->EndEdit();
    EXPECT_EQ(ended, (std::vector<std::string>{"ж x"}));
    // One notification for each call to Type, not for each character: four cases, four values.
    // EndEdit reports to its own event.
    EXPECT_EQ(values.size(), cases.size());

    // The limit counts characters, not bytes: each of these letters takes two bytes in UTF-8, so
    // the two that are kept occupy four.
    field->SetCharacterLimit(2);
    field->SetText("жжж");
    EXPECT_EQ(field->text(), "жж");
    field->SetInteractable(false);
    field->Type("1");
    EXPECT_EQ(field->text(), "жж");
}

TEST(InputTest, TouchesAreWhatTheTestScripted) {
    // Input is static and outlives a test, so whatever an earlier test scripted must be cleared
    // first.
    Input::ResetForTests();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::SetTouches({{3, {10, 20}, {1, 0}, TouchPhase::Moved}, {4, {50, 60}, {0, -2}, TouchPhase::Began}});
    Input::SetMousePosition({5, 6});
    Input::SetMouseButton(0, true);
    ASSERT_EQ(Input::touchCount(), 2);
    // GetTouch takes a position in the list, not a finger: the touch at index 1 has fingerId 4.
    // With two touches, index 2 is already out of range.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Engine::Vector2(1, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Engine::Vector2(5, 6));
    Input::ResetForTests();
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
