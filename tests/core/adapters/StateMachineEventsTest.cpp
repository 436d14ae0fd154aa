/*
 * Follows a named event from an animator state to the listeners stored under that name. Entering
 * "Open" makes the sender behaviour on that state pass its "param" text to a processor component
 * on the same object, which runs its matching entries after their delays. SetUp builds the
 * controller and the animator, while each test adds the processor itself, because one of them
 * needs it to be absent at first.
 */
#include "core/adapters/EventProcessorStateMachineBehavior.h"
#include "core/adapters/EventSenderStateMachineBehavior.h"
#include "tests/core/adapters/AnimatorTestSupport.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Json.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace AnimationUtils;
using AdapterTesting::Frame;

namespace {

// A "Door" object whose state "Open" sends "Opened" on entry.
class StateMachineEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The state refers to its behaviour by this text, so the type is registered before the
        // controller reaches the animator.
        Engine::StateMachineBehaviour::Register<EventSenderStateMachineBehavior>(
            EventSenderStateMachineBehavior::TypeName);
        auto controller = std::make_shared<Engine::AnimatorController>();
        Engine::AnimatorControllerLayer layer;
        auto open = AdapterTesting::State("Open");
        open.behaviours.push_back({EventSenderStateMachineBehavior::TypeName,
                                   std::make_shared<const Runtime::Json>(Runtime::Json{{"param", "Opened"}})});
        // open is copied into the list here, so its behaviours must be filled in before this line.
        layer.states = {AdapterTesting::State("Closed"), open};
        controller->layers = {layer};
        animator = door->AddComponent<Engine::Animator>();
        animator->SetController(controller);
    }
    std::shared_ptr<Engine::UI::UIEvent<>> Recording(std::string name) {
        auto event = std::make_shared<Engine::UI::UIEvent<>>();
        event->AddListener([this, name] { fired.push_back(name + "@" + std::to_string(Engine::Time::frameCount())); });
        return event;
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* door = Engine::SceneObject::Create("Door");
    Engine::Animator* animator = nullptr;
    std::vector<std::string> fired;
};

TEST_F(StateMachineEventsTest, EnteringTheStateRunsEveryMatchingEntryAfterItsOwnDelay) {
    auto* processor = door->AddComponent<EventProcessorStateMachineBehavior>();
    // Two entries match and have an event, one has another name, and the last matches but has a
    // null event, which must be passed over.
    processor->SetEvents({{"Opened", Recording("light"), 0.25f},
                          {"Closed", Recording("other"), 0.0f},
                          {"Opened", Recording("sound"), 0.75f},
                          {"Opened", nullptr, 0.0f}});
    animator->Play("Open");
    EXPECT_TRUE(fired.empty());
    world.Tick(Frame, 4);
    // Each delay counts from the entry into the state. Run one after another, 0.25 and 0.75 would
    // add up to 1.0 s and "sound" would come later than frame 3.
    EXPECT_EQ(fired, (std::vector<std::string>{"light@1", "sound@3"}));
}

TEST_F(StateMachineEventsTest, WithoutAReceiverTheEntryIsLookedUpAgainNextTime) {
    animator->Play("Open"); // nothing to receive it
    auto* processor = door->AddComponent<EventProcessorStateMachineBehavior>();
    processor->SetEvents({{"Opened", Recording("light"), 0.0f}});
    // Going through "Closed" makes the next Play a new entry into "Open".
    animator->Play("Closed");
    animator->Play("Open");
    world.Tick(Frame);
    // One, not two: the entry that found no receiver is not replayed later.
    EXPECT_EQ(fired.size(), 1u);
}

} // namespace
