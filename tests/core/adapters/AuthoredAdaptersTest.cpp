/*
 * Loads scene objects from JSON templates and checks that the adapters' authored fields work once
 * the objects wake. Types and bindable methods are registered first, a template is read and copied
 * while inactive, the test adds what is missing, and activation then sets the components going. A
 * journal component records the calls it receives, which shows whether an event reached the target
 * inside its own copy.
 */
#include "core/adapters/EventProcessorStateMachineBehavior.h"
#include "core/adapters/Registration.h"
#include "core/adapters/TriggerEnabledEvent.h"
#include "tests/core/adapters/AnimatorTestSupport.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/ui/PersistentCall.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using AdapterTesting::Frame;

namespace {

// Notes each call a file bound to it.
class EventJournal final : public Engine::Component {
public:
    void Opened() { calls.push_back("opened"); }
    void Closed() { calls.push_back("closed"); }

    std::vector<std::string> calls;
};

class AuthoredAdaptersTest : public ::testing::Test {
protected:
    // Registration has to precede any template reading, since the files refer to components and
    // methods by name. The fixture is built anew for each test, so the same names are registered
    // repeatedly and that must be harmless.
    AuthoredAdaptersTest() {
        Halvo::Core::Adapters::RegisterTypes();
        Engine::ComponentRegistry::Register<EventJournal>("EventJournal");
        Engine::UI::PersistentMethods::Register("Opened", &EventJournal::Opened);
        Engine::UI::PersistentMethods::Register("Closed", &EventJournal::Closed);
    }

    // An inactive copy of the template, so that code can finish it before it wakes.
    Engine::SceneObject* Place(const char* text) {
        auto read = Engine::Template::Read(text, "Authored.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return nullptr;
        // The template is only borrowed from the read result, which ends with this function; the
        // caller gets the copy. Failures are reported with EXPECT because the fatal ASSERT forms
        // cannot be used in a function that returns a value, so callers check for null themselves.
        auto* placed = Engine::Object::Instantiate(read.value().get());
        EXPECT_NE(placed, nullptr) << ::testing::PrintToString(log.Messages());
        return placed;
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
};

// The door's trigger calls its journal child when enabled; its state events call the journal by component and by
// object (an object stands for its component with that method).
constexpr const char* kDoor = R"({"objects": [{"name": "Door", "active": false, "components": [
    {"type": "TriggerEnabledEvent", "fields": {"enable": [{"target": {"ref": 11}, "method": "Opened"}]}},
    {"type": "EventProcessorStateMachineBehavior", "fields": {"_events": [
        {"EventID": "Shut", "Event": [{"target": {"ref": 11}, "method": "Closed"}], "Delay": 0.5},
        {"EventID": "Shut", "Event": [{"target": {"ref": 10}, "method": "Opened"}], "Delay": 0}]}}],
  "children": [{"name": "Journal", "id": 10, "components": [{"type": "EventJournal", "id": 11}]}]}]})";

TEST_F(AuthoredAdaptersTest, EventsBoundInATemplateReachTheMethodsOfEachCopysOwnTargets) {
    // Two copies of one template show that the ids 10 and 11 are resolved within each copy: waking
    // the first door must write to its own journal and leave the other's empty.
    auto* first = Place(kDoor);
    auto* second = Place(kDoor);
    ASSERT_TRUE(first && second);
    auto journal = [](Engine::SceneObject* door) {
        return door->transform().Find("Journal")->sceneObject().GetComponent<EventJournal>();
    };

    first->SetActive(true);
    EXPECT_EQ(journal(first)->calls, std::vector<std::string>{"opened"});
    EXPECT_TRUE(journal(second)->calls.empty());

    second->SetActive(true);
    // Waking the second door has just logged "opened" through its enable event; clearing that
    // leaves only the calls made by ApplyEvent.
    journal(second)->calls.clear();
    // Both entries carry the id "Shut", so both run, ordered by delay and not by place in the
    // file: "opened" at 0 seconds, then "closed" at 0.5. Four quarter-second frames cover one
    // second, enough for the later one.
    second->GetComponent<AnimationUtils::EventProcessorStateMachineBehavior>()->ApplyEvent("Shut");
    world.Tick(Frame, 4);
    EXPECT_EQ(journal(second)->calls, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(journal(first)->calls, std::vector<std::string>{"opened"});
    EXPECT_TRUE(log.Messages().empty()) << ::testing::PrintToString(log.Messages());
}

TEST_F(AuthoredAdaptersTest, RandomizersApplyTheRangesReadFromAFileWhenTheyWake) {
    auto* crowd = Place(R"({"objects": [{"name": "Crowd", "active": false, "components": [
        {"type": "RandomizeAnimatorSpeed", "fields": {"_speed": {"min": 1.5, "max": 1.5}}},
        {"type": "RandomizeFloatParameter", "fields": {"_parameter": "Offset", "_value": {"min": 0.25, "max": 0.25}}}]}]})");
    ASSERT_NE(crowd, nullptr);
    // The randomizers are on the object before any animator exists. This works because the object
    // is still inactive and they look for the animator on waking, so the animator, its controller
    // and the Offset parameter must all be in place before SetActive.
    auto* animator = crowd->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>(*AdapterTesting::Controller());
    controller->parameters.push_back({"Offset", Engine::AnimatorControllerParameterType::Float});
    animator->SetController(controller);

    crowd->SetActive(true);

    // Each range in the file has equal ends, so the random pick can only give these values.
    EXPECT_DOUBLE_EQ(animator->speed(), 1.5);
    EXPECT_FLOAT_EQ(animator->GetFloat("Offset"), 0.25f);
}

} // namespace
