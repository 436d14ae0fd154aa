/*
 * Sends named animation events to two relay components and checks which listeners hear them.
 */
#include "ui/utils/AnimationActivatorWithEvent.h"
#include "ui/utils/AnimatorEventActivator.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the function name is filled in, since that is what picks the relay's reaction.
Engine::AnimationEvent Named(const char* functionName) {
    Engine::AnimationEvent event;
    event.functionName = functionName;
    return event;
}

class AnimationEventRelaysTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(AnimationEventRelaysTest, EachAnimationEventRaisesItsOwnEvent) {
    auto* relay = Engine::SceneObject::Create("relay")->AddComponent<UI::Utils::AnimatorEventActivator>();
    relay->eventStart().AddListener([this] { heard.push_back("start"); });
    relay->eventEnd().AddListener([this] { heard.push_back("end"); });

    EXPECT_TRUE(relay->ReceiveAnimationEvent(Named("EventEnd")));
    // The return value says that the name was recognised, not that a listener ran: "EventMiddle"
    // gives true and adds nothing to heard.
    EXPECT_TRUE(relay->ReceiveAnimationEvent(Named("EventMiddle"))) << "no listener: nothing to raise";
    EXPECT_TRUE(relay->ReceiveAnimationEvent(Named("EventStart")));
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "start"}));
}

TEST_F(AnimationEventRelaysTest, PlayHandsThePlainEventToTheEventWithEvent) {
    auto* relay = Engine::SceneObject::Create("relay")->AddComponent<UI::Utils::AnimationActivatorWithEvent>();
    relay->event().AddListener([this] { heard.push_back("plain"); });
    // The listener receives the plain event by reference and decides when to raise it. "plain"
    // follows "with" and appears once, so Play does not raise the plain event itself; without this
    // Invoke it would stay silent.
    relay->eventWithEvent().AddListener([this](Engine::UI::UIEvent<>& event) {
        heard.push_back("with");
        event.Invoke();
    });

    EXPECT_TRUE(relay->ReceiveAnimationEvent(Named("Play")));
    EXPECT_EQ(heard, (std::vector<std::string>{"with", "plain"}));
}
