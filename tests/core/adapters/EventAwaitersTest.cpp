/*
 * Queues waiters under a string identifier and releases them by invoking that identifier. A
 * coroutine suspends on a waiter's state; Invoke completes the waiters queued so far, and their
 * continuations are posted to the main thread context, so nothing is recorded until Drain runs.
 */
#include "core/adapters/EventAwaiters.h"

#include "core/asyncs/Promise.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

class EventAwaitersTest : public ::testing::Test {
protected:
    // A routine that records its name once its waiter fires.
    Promise<> Await(std::shared_ptr<EventAwaiter> waiter, std::string name) {
        // Both parameters are taken by value, so the coroutine frame keeps the waiter and the name
        // alive while suspended.
        co_await *waiter->State();
        fired.push_back(name);
    }
    static void Drain() { Engine::MainThreadContext::Main().Drain(); }

    Halvo::Testing::TestWorld world;
    std::vector<std::string> fired;
};

TEST_F(EventAwaitersTest, InvokeFiresTheQueuedWaitersOldestFirstOnALaterPass) {
    for (const char* name : {"one", "two", "three"})
        Await(EventAwaiters::Enqueue("boss-defeated"), name);
    EventAwaiters::Invoke("boss-defeated");
    EXPECT_TRUE(fired.empty()); // continuations are posted
    Drain();
    EXPECT_EQ(fired, (std::vector<std::string>{"one", "two", "three"}));

    Await(EventAwaiters::Enqueue("boss-defeated"), "four");
    Drain();
    // Still three: an Invoke is not remembered, so a waiter queued after it needs an Invoke of its
    // own.
    EXPECT_EQ(fired.size(), 3u);
    EventAwaiters::Invoke("boss-defeated");
    Drain();
    EXPECT_EQ(fired.back(), "four");
    // The identifier stays in the registry after its waiters have fired.
    EXPECT_TRUE(EventAwaiters::GetAwaiters().contains("boss-defeated"));
}

TEST_F(EventAwaitersTest, InvokeOfAnUnknownIdentifierDoesNothingAndAWaiterFiresOnce) {
    EventAwaiters::Invoke("never-enqueued");
    EXPECT_FALSE(EventAwaiters::GetAwaiters().contains("never-enqueued"));

    auto waiter = EventAwaiters::Enqueue("door");
    auto state = waiter->State();
    waiter->Invoke();
    EXPECT_TRUE(state->IsCompleted());
    // Firing drops the waiter's state, which is why the test took its own pointer beforehand.
    EXPECT_EQ(waiter->State(), nullptr);
    EXPECT_NO_THROW(waiter->Invoke());
}

TEST_F(EventAwaitersTest, ObjectFormsShareTheQueueOfTheInstanceIdsText) {
    auto* door = Engine::SceneObject::Create("Door");
    Await(EventAwaiters::Enqueue(*door), "by object");
    Await(EventAwaiters::Enqueue(std::to_string(door->GetInstanceID())), "by text");
    EventAwaiters::Invoke(*door);
    Drain();
    EXPECT_EQ(fired, (std::vector<std::string>{"by object", "by text"}));
}

} // namespace
