/*
 * Checks the listener rules of UIEvent: calling order, arguments, removal, failures and changes
 * made during a call. Listeners are lambdas or object and member pairs made with Bind, and they
 * leave their results in local variables that the tests compare after Invoke.
 */
#include "platform/ui/UIEvent.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine::UI;

namespace {

struct Receiver {
    void OnChange(int value, const std::string& name, bool flag) {
        // All three arguments end up in one string, so 3, "gold" and true read as "3gold!".
        seen.push_back(std::to_string(value) + name + (flag ? "!" : ""));
    }
    std::vector<std::string> seen;
};

TEST(UIEventTest, InvokesListenersInOrderWithTheirArguments) {
    UIEvent<int, const std::string&, bool> event;
    Receiver receiver;
    std::vector<std::string> lambda;
    // Bind is given the receiver's address, so the receiver has to be alive whenever the event is
    // invoked.
    event.AddListener(UIEvent<int, const std::string&, bool>::Listener::Bind(&receiver, &Receiver::OnChange));
    event.AddListener(
        [&](int value, const std::string& name, bool) { lambda.push_back(name + std::to_string(value)); });
    event.Invoke(3, "gold", true);
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"3gold!"}));
    EXPECT_EQ(lambda, (std::vector<std::string>{"gold3"}));
}

TEST(UIEventTest, RemoveListenerMatchesTheSameBoundMember) {
    UIEvent<float> event;
    struct Counter {
        void Add(float value) { total += value; }
        float total = 0;
    } first, second;
    using Listener = UIEvent<float>::Listener;
    event.AddListener(Listener::Bind(&first, &Counter::Add));
    event.AddListener(Listener::Bind(&second, &Counter::Add));
    event.AddListener(Listener::Bind(&first, &Counter::Add));
    event.RemoveListener(Listener::Bind(&first, &Counter::Add)); // a fresh delegate of the same binding
    // Two of the three entries were bound to first, and one removal takes out both, leaving only
    // second.
    EXPECT_EQ(event.listenerCount(), 1u);
    event.Invoke(2.5f);
    EXPECT_FLOAT_EQ(first.total, 0.0f);
    EXPECT_FLOAT_EQ(second.total, 2.5f);

    event.RemoveListener([](float) {}); // unknown: ignored
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(UIEventTest, RemoveAllKeepsSceneBoundListenersWhichRunFirst) {
    UIEvent<> event;
    std::vector<std::string> order;
    event.AddListener([&] { order.push_back("code"); });
    // Added after the code listener and yet run before it: the kind of listener decides the order
    // here, not the time it was added.
    event.AddPersistentListener([&] { order.push_back("scene"); });
    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "code"}));

    order.clear();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"scene"}));
    EXPECT_EQ(event.GetPersistentEventCount(), 1u);
}

TEST(UIEventTest, AThrowingListenerIsLoggedAndTheRestRun) {
    // The capture must be in place before Invoke for the exception to be counted.
    Runtime::LogCapture log;
    UIEvent<int> event;
    int after = 0;
    event.AddListener([](int) { throw std::runtime_error("broken"); });
    event.AddListener([&](int value) { after = value; });
    event.Invoke(7);
    EXPECT_EQ(after, 7);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 1u);
    // An empty listener is refused when it is added, so the error appears at the faulty call and
    // not at a later Invoke.
    EXPECT_THROW(event.AddListener(UIEvent<int>::Listener()), std::invalid_argument);
}

TEST(UIEventTest, ListenersAddedDuringInvokeWaitForTheNextOne) {
    UIEvent<> event;
    int late = 0;
    // Each Invoke adds one more inner listener. The first call runs only the outer one; the second
    // runs the outer one and the inner one from the first call, so late is 1 and not 2.
    event.AddListener([&] { event.AddListener([&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

} // namespace
