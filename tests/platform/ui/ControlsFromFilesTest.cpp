/*
 * Loads UI controls from scene JSON and checks the values they end up with, the methods their
 * file-bound events reach, and the messages that bad field values give. The fixture registers the
 * component types, the recorder component and its method names, then a test hands its JSON to
 * Load, which goes through a temporary file. The first test reads the loaded state while the
 * recorder is still empty, then drives the controls and compares what was recorded, then does part
 * of it again on copies. The second loads one broken object per case and expects an error and no
 * object left in the scene.
 */
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine::UI;
using Engine::SceneObject;

namespace {

// What the controls' file-bound events reach.
class Calls final : public Engine::Component {
public:
    // The slider and the scrollbar both bind to this method, so numbers mixes their values in the
    // order of the calls.
    void Changed(const float& value) { numbers.push_back(value); }
    void Chosen(const int& value) { choices.push_back(value); }
    void Edited(const std::string& text) { texts.push_back(text); }
    void Pressed(const BaseEventData& /*data*/) { ++presses; }

    std::vector<float> numbers;
    std::vector<int> choices;
    std::vector<std::string> texts;
    // Shared by the pad and its copy: it reads 1 after the original is pressed and 2 after the
    // copy is.
    int presses = 0;
    HALVO_FIELDS(Calls)
};

// Every value below is off its control's default, and the slider's value, the bar's size and steps and the field's
// text lie outside what the controls accept.
const char* PanelScene = R"({"objects": [
  {"name": "Calls", "components": [{"type": "Calls", "id": 1}]},
  {"name": "Panel", "children": [
    {"name": "Volume", "components": [{"type": "Slider", "fields": {"fillRect": {"ref": 11}, "minValue": 0,
        "maxValue": 10, "wholeNumbers": true, "value": 15,
        "onValueChanged": [{"target": {"ref": 1}, "method": "Changed"}]}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform", "id": 11}]}]},
    {"name": "Bar", "components": [{"type": "Scrollbar", "id": 21, "fields": {"value": 0.3, "size": 2,
        "numberOfSteps": 5, "onValueChanged": [{"target": {"ref": 1}, "method": "Changed"}]}}]},
    {"name": "List", "components": [{"type": "ScrollRect", "fields": {"content": {"ref": 31}, "horizontal": false,
        "verticalScrollbar": {"ref": 21}}}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": 31}]}]},
    {"name": "Hero", "components": [{"type": "Dropdown", "fields": {"captionText": {"ref": 41},
        "options": [{"text": "Alesha"}, {"text": "Dobrynya"}, {"text": "Ilya"}], "value": 1,
        "onValueChanged": [{"target": {"ref": 1}, "method": "Chosen"}]}}],
     "children": [{"name": "Caption", "components": [{"type": "Text", "id": 41}]}]},
    {"name": "Count", "components": [{"type": "InputField", "fields": {"textComponent": {"ref": 51},
        "text": "-12a34", "characterLimit": 3, "contentType": 2,
        "onValueChanged": [{"target": {"ref": 1}, "method": "Edited"}],
        "onEndEdit": [{"target": {"ref": 1}, "method": "Edited"}]}}],
     "children": [{"name": "Shown", "components": [{"type": "Text", "id": 51, "fields": {"fontSize": 24,
        "font": {"name": "Outlined", "material": {"name": "Glow", "shader": "UI/Glow"}},
        "horizontalAlignment": 1, "verticalAlignment": 2, "richText": false}}]}]},
    {"name": "Pad", "components": [{"type": "EventTrigger", "fields": {"triggers": [
        {"eventID": 2, "callback": [{"target": {"ref": 1}, "method": "Pressed"}]},
        {"eventID": 3}]}}]},
    {"name": "Cooldown", "components": [{"type": "Image", "fields": {"type": 3, "fillMethod": 2, "fillOrigin": 1,
        "fillClockwise": false, "fillAmount": 1.5, "preserveAspect": true}}]}
  ]}
]})";

class ControlsFromFilesTest : public testing::Test {
protected:
    // The scene names component types by these strings, so they must be registered before Load;
    // the method names must be known by the time an event is invoked. The constructor runs again
    // for each test, so the same names are registered more than once when the tests share a
    // process.
    ControlsFromFilesTest() {
        Engine::UI::RegisterTypes();
        Engine::ComponentRegistry::Register<Calls>("Calls");
        PersistentMethods::Register("Changed", &Calls::Changed);
        PersistentMethods::Register("Chosen", &Calls::Chosen);
        PersistentMethods::Register("Edited", &Calls::Edited);
        PersistentMethods::Register("Pressed", &Calls::Pressed);
    }

    // Returns the status of the load after the file is already removed, so a caller can assert on
    // it at once without leaving the file behind.
    static Runtime::Status<Engine::ContentStatus> Load(const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "halvo-controls.scene.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(file) << text;
        auto loaded = Engine::SceneFile::Load(file);
        std::filesystem::remove(file);
        return loaded;
    }

    // Gives null both when no object has the name and when the object lacks the component, so one
    // null check covers both.
    template <class T> static T* Find(const char* name) {
        SceneObject* object = SceneObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(ControlsFromFilesTest, ControlsShowTheirReadValuesAndReachTheMethodsTheirEventsBind) {
    const auto loaded = Load(PanelScene);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    auto* calls = Find<Calls>("Calls");
    auto* slider = Find<Slider>("Volume");
    auto* bar = Find<Scrollbar>("Bar");
    auto* dropdown = Find<Dropdown>("Hero");
    auto* field = Find<InputField>("Count");
    auto* shown = Find<Text>("Shown");
    auto* pad = Find<EventTrigger>("Pad");
    auto* cooldown = Find<Engine::UI::Image>("Cooldown");
    // The rest of the test dereferences these pointers, so it has to stop here if one was not
    // found.
    ASSERT_TRUE(calls && slider && bar && dropdown && field && shown && pad && cooldown);

    // Read values, brought in range on wake as their setters would, without notifying.
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    ASSERT_NE(slider->fillRect(), nullptr);
    // The value 15 was brought down to the maximum of 10, so the normalized value is (10 - 0) /
    // (10 - 0) = 1 and the fill's right anchor sits at the far end.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 1.0f) << "the fill spans the whole slider";
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1; the 0.3 in the file lies nearest to 0.25. The
    // size of 2 is cut to 1.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f);
    // The file-bound call to Changed is not part of this count; the one listener is the scroll
    // view that names this bar as its vertical scrollbar.
    EXPECT_EQ(bar->onValueChanged().listenerCount(), 1u) << "the scroll view follows its bar";
    EXPECT_EQ(dropdown->value(), 1);
    // Options count from zero, so value 1 is the second one, and its text must be in the caption
    // without a call to SetValue.
    EXPECT_EQ(Find<Text>("Caption")->text(), "Dobrynya");
    // Dropping the letter from "-12a34" gives "-1234", and the limit of 3 leaves "-12". The minus
    // sign counts towards the limit.
    EXPECT_EQ(field->text(), "-12");
    EXPECT_EQ(shown->text(), "-12");
    EXPECT_FLOAT_EQ(shown->fontSize(), 24.0f);
    ASSERT_NE(shown->font(), nullptr);
    EXPECT_EQ(shown->font()->name(), "Outlined");
    ASSERT_NE(shown->font()->material(), nullptr);
    EXPECT_EQ(shown->font()->material()->shader(), "UI/Glow");
    EXPECT_EQ(Find<Text>("Caption")->font(), nullptr) << "no font: the default face";
    // Enumerations are stored as numbers in the file: here 1 for the horizontal and 2 for the
    // vertical alignment.
    EXPECT_EQ(shown->horizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(shown->verticalAlignment(), VerticalAlignment::Bottom);
    EXPECT_FALSE(shown->richText());
    // The second entry has an eventID but no callback in the file, and it still becomes a trigger.
    ASSERT_EQ(pad->triggers().size(), 2u);
    EXPECT_EQ(pad->triggers()[1]->eventID, EventTriggerType::PointerUp);
    EXPECT_EQ(cooldown->type(), Engine::UI::ImageType::Filled);
    EXPECT_EQ(cooldown->fillMethod(), Engine::UI::FillMethod::Radial90);
    EXPECT_EQ(cooldown->fillOrigin(), 1);
    EXPECT_FALSE(cooldown->fillClockwise());
    EXPECT_FLOAT_EQ(cooldown->fillAmount(), 1.0f);
    EXPECT_TRUE(cooldown->preserveAspect());
    // This has to come before the setters below: it shows that neither reading the values nor
    // correcting them called a bound method.
    EXPECT_TRUE(calls->numbers.empty() && calls->choices.empty() && calls->texts.empty());

    // The bound methods.
    slider->SetValue(4.4f);
    bar->SetValue(1.0f);
    // The list must be open first, because a closed dropdown ignores ChooseOption.
    dropdown->Show();
    dropdown->ChooseOption(2);
    // Edited is bound to two events: SetText reports "7", Type appends and reports "78", and
    // EndEdit reports "78" once more through onEndEdit.
    field->SetText("7");
    field->Type("8");
    field->EndEdit();
    PointerEventData press;
    pad->OnPointerDown(press);
    // The PointerUp trigger has no calls, so this adds nothing and presses stays at 1.
    pad->OnPointerUp(press);
    EXPECT_EQ(calls->numbers, (std::vector<float>{4.0f, 1.0f}));
    EXPECT_EQ(calls->choices, std::vector<int>{2});
    EXPECT_EQ(Find<Text>("Caption")->text(), "Ilya");
    EXPECT_EQ(calls->texts, (std::vector<std::string>{"7", "78", "78"}));
    EXPECT_EQ(calls->presses, 1);

    // A copy keeps the options and the trigger's calls.
    SceneObject* heroCopy = Engine::Object::Instantiate(&dropdown->sceneObject());
    // Only the pad is copied, not the object that holds the recorder, so the copy's trigger goes
    // on calling the same recorder.
    SceneObject* padCopy = Engine::Object::Instantiate(&pad->sceneObject());
    auto* dropdownCopy = heroCopy->GetComponent<Dropdown>();
    ASSERT_EQ(dropdownCopy->options().size(), 3u);
    EXPECT_EQ(dropdownCopy->options()[2]->text, "Ilya");
    // A reference to something inside the copied tree must point at the copy's own child, not at
    // the caption of the original.
    EXPECT_EQ(dropdownCopy->captionText(), heroCopy->transform().GetChild(0)->GetComponent<Text>());
    padCopy->GetComponent<EventTrigger>()->OnPointerDown(press);
    EXPECT_EQ(calls->presses, 2);
}

// Each case is a scene with one object whose component has one bad field. The load must fail, say
// where the value stands, and create nothing.
TEST_F(ControlsFromFilesTest, BadValuesFailTheLoadNamingTheFieldAndLeaveNothing) {
    struct Case {
        const char* component;
        const char* fields;
        // Searched for inside the full message, so a case may give just the beginning of what it
        // expects.
        const char* message;
    };
    // The messages show how a place is named: a nested field with a dot, as in padding.left, and a
    // list item by its zero-based index, as in triggers[1], where the first entry is valid and the
    // second is not. Enumeration numbers may have gaps: contentType 1 is refused here although the
    // scene above loads with 2.
    const Case cases[] = {
        {"Slider", R"({"value": "full"})", "value: expected number, got string"},
        {"Text", R"({"horizontalAlignment": 4})",
         "horizontalAlignment: no member of Engine::UI::HorizontalAlignment has the number 4"},
        {"InputField", R"({"contentType": 1})", "contentType: no member of Engine::UI::ContentType has the number 1"},
        {"Button", R"({"transition": 1})", "transition: no member of Engine::UI::Transition has the number 1"},
        {"VerticalLayoutGroup", R"({"childAlignment": 9})", "childAlignment: no member of Engine::UI::TextAnchor"},
        {"HorizontalLayoutGroup", R"({"padding": {"left": true}})", "padding.left: expected number, got boolean"},
        {"EventTrigger", R"({"triggers": [{"eventID": 4}, {"eventID": 17}]})",
         "triggers[1]: eventID: no member of Engine::UI::EventTriggerType has the number 17"},
        {"EventTrigger", R"({"triggers": {"eventID": 4}})", "triggers: expected array, got object"},
        {"Dropdown", R"({"options": [{"text": 3}]})", "options[0]: text: expected string, got number"},
        {"Text", R"({"font": "Outlined"})", "font: expected null or {\"name\": text"},
        {"Text", R"({"font": {"material": 3}})", "font: material: expected null or"},
        {"Dropdown", R"({"value": 1.5})", "value: expected integer, got fractional number"},
        {"Image", R"({"fillMethod": 5})", "fillMethod: no member of Engine::UI::FillMethod has the number 5"},
    };
    for (const Case& c : cases) {
        // Several cases share a component, so the trace carries the fields as well to tell them
        // apart.
        SCOPED_TRACE(c.component + std::string(" ") + c.fields);
        // The first piece is wrapped in std::string so that + joins text; two plain literals could
        // not be added.
        const auto loaded = Load(std::string(R"({"objects": [{"name": "Broken", "components": [{"type": ")") +
                                 c.component + R"(", "fields": )" + c.fields + "}]}]}");
        EXPECT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.message().find(c.message), std::string::npos) << loaded.message();
        // Also keeps the cases independent, since they reuse the same object name.
        EXPECT_EQ(SceneObject::Find("Broken"), nullptr);
    }
}

} // namespace
