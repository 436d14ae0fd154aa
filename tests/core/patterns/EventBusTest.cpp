/*
 * Checks which listeners an EventBus calls, and in what order, by comparing a trace of their calls
 * with the full expected list, so an extra call fails a test just as a missing one does. The
 * fixture gives each of its tests a new bus and an empty trace that Recorder's listeners write to.
 * Some calls go through EventBusExtension, which takes no id. The last test uses the bus as a
 * scene component and counts calls instead.
 */
#include "core/patterns/EventBus.h"
#include "core/patterns/BusEvent.h"
#include "core/patterns/EventBusComponent.h"
#include "core/patterns/EventBusExtension.h"
#include "core/patterns/VoidArgs.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Game::Patterns;

namespace {

using Trace = std::vector<std::string>;

struct Hit {
    int damage = 0;
};
struct CriticalHit : Hit {};

class EventBusTest : public ::testing::Test {
protected:
    EventBus bus;
    Trace trace;

    // The name is captured by value because the listener outlives the argument, but the trace is
    // reached through this, so a listener must not run after its fixture is gone. Recorder("a:")
    // sent {1} adds "a:1".
    BusEvent<Hit> Recorder(std::string name) {
        return [this, name](const Hit& hit) { trace.push_back(name + std::to_string(hit.damage)); };
    }
};

} // namespace

TEST_F(EventBusTest, SendsReachOnlyTheSameTypeAndId) {
    bus.Subscribe<Hit>("a", Recorder("a:"));
    EventBusExtension::Subscribe<Hit>(bus, Recorder("default:"));
    bus.Subscribe<CriticalHit>("a", [&](const CriticalHit&) { trace.push_back("critical"); });

    bus.Send<Hit>("a", {1});
    bus.Send<Hit>("b", {2});
    EventBusExtension::Send<Hit>(bus, {3});
    bus.Send<Hit>("a", CriticalHit{}); // sent as Hit: the CriticalHit listener is not called
    bus.Send<int>("a", 5);
    // "a:0" comes from the CriticalHit, whose damage keeps its default of 0. The sends to "b" and
    // of an int find no listener and pass silently.
    EXPECT_EQ(trace, (Trace{"a:1", "default:3", "a:0"}));
}

TEST_F(EventBusTest, UnsubscribeRemovesOneOfTwoEqualSubscriptions) {
    auto listener = Recorder("x");
    bus.Subscribe<Hit>("", listener);
    bus.Subscribe<Hit>("", listener);
    bus.Send<Hit>("", {1});
    EventBusExtension::UnSubscribe<Hit>(bus, listener);
    bus.Send<Hit>("", {2});
    bus.UnSubscribe<Hit>("", listener);
    bus.UnSubscribe<Hit>("", listener); // none left: nothing happens
    bus.Send<Hit>("", {3});
    EXPECT_EQ(trace, (Trace{"x1", "x1", "x2"}));
}

TEST_F(EventBusTest, ASendWorksOnTheListenersAsTheyStoodWhenItBegan) {
    BusEvent<Hit> self;
    // Captures self by reference, so that the lambda can hand UnSubscribe the very event it is
    // stored in.
    self = [&](const Hit& hit) {
        trace.push_back("self" + std::to_string(hit.damage));
        bus.UnSubscribe<Hit>("", self);
        bus.Subscribe<Hit>("", Recorder("added"));
    };
    auto later = Recorder("later");
    bus.Subscribe<Hit>("", self);
    // Removes later before its turn in the first send, yet later1 is still recorded.
    bus.Subscribe<Hit>("", [&](const Hit&) { bus.UnSubscribe<Hit>("", later); });
    bus.Subscribe<Hit>("", later);
    bus.Send<Hit>("", {1});
    EXPECT_EQ(trace, (Trace{"self1", "later1"}));
    trace.clear();
    bus.Send<Hit>("", {2});
    // The first send removed self and later and subscribed "added", which runs for the first time
    // here.
    EXPECT_EQ(trace, (Trace{"added2"}));
}

TEST_F(EventBusTest, AThrowingListenerStopsTheSendAndReachesTheSender) {
    bus.Subscribe<VoidArgs>("", [](const VoidArgs&) { throw std::runtime_error("listener failed"); });
    bus.Subscribe<VoidArgs>("", [&](const VoidArgs&) { trace.push_back("after"); });
    EXPECT_THROW(bus.Send("", VoidArgs::empty), std::runtime_error);
    // The second listener was subscribed after the throwing one, so its turn never came.
    EXPECT_TRUE(trace.empty());
}

TEST(EventBusComponent, ClearDropsEveryListenerOfEveryTypeAndId) {
    Halvo::Testing::TestWorld world;
    auto& bus = *Engine::SceneObject::Create("bus")->AddComponent<EventBusComponent>();
    int calls = 0;
    bus.Subscribe<Hit>("a", [&](const Hit&) { ++calls; });
    bus.Subscribe<int>("", [&](const int&) { ++calls; });
    bus.Send<Hit>("a", {});
    bus.Clear();
    bus.Send<Hit>("a", {});
    bus.Send<int>("", 1);
    EXPECT_EQ(calls, 1);
}
