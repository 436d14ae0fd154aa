/*
 * Awaits two kinds of 2D input and checks which pending waits each one completes. Click waits are
 * made from the collider, while the proxy that serves them sits on the same scene object and shows
 * through its enabled flag whether it still listens. A click completes the waits pending at that
 * moment, but a trigger entry completes just the most recent one. Results are checked right after
 * the tap or the handler call, with no tick of the world between, so completion has to be
 * synchronous.
 */
#include "core/adapters/Collider2DPromiseExtension.h"
#include "core/adapters/HalvoAsyncCollider2DPointerClickHandlerProxy.h"
#include "core/adapters/TriggerEnter2DProxy.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/ui/EventSystem.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

class ColliderWaitsTest : public ::testing::Test {
protected:
    static bool IsDone(const Promise<>& promise) { return promise.GetAwaiter()->IsCompleted(); }
    // The fixture never adds this component itself, so tests dereference the result only after a
    // WaitClick.
    HalvoAsyncCollider2DPointerClickHandlerProxy* Proxy() const {
        return chest->GetComponent<HalvoAsyncCollider2DPointerClickHandlerProxy>();
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* chest = Engine::SceneObject::Create("Chest");
    // The initializer uses chest, so this member must stay declared below it.
    Engine::Physics2D::BoxCollider2D* collider = chest->AddComponent<Engine::Physics2D::BoxCollider2D>();
};

TEST_F(ColliderWaitsTest, OneClickCompletesEveryPendingWaitNewestFirst) {
    std::vector<std::string> order;
    auto first = Collider2DPromiseExtension::WaitClick(*collider);
    auto second = Collider2DPromiseExtension::WaitClick(*collider);
    first.finish().Subscribe([&](Promise<>) { order.push_back("first"); });
    second.finish().Subscribe([&](Promise<>) { order.push_back("second"); });
    EXPECT_TRUE(::Engine::UI::EventSystem::Tap(*chest));
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(Proxy()->enabled());
    EXPECT_FALSE(::Engine::UI::EventSystem::Tap(*chest)); // an idle proxy gets no clicks
}

TEST_F(ColliderWaitsTest, WaitRegisteredByResumedCodeKeepsTheProxyForTheNextClick) {
    Promise<> again;
    auto first = Collider2DPromiseExtension::WaitClick(*collider);
    // This wait is registered while the first click is still being delivered. It must not be
    // completed by that click, and it must keep the proxy enabled for the second one.
    first.finish().Subscribe([&](Promise<>) { again = Collider2DPromiseExtension::WaitClick(*collider); });
    ::Engine::UI::EventSystem::Tap(*chest);
    EXPECT_TRUE(Proxy()->enabled());
    EXPECT_FALSE(IsDone(again));
    ::Engine::UI::EventSystem::Tap(*chest);
    EXPECT_TRUE(IsDone(again));
}

TEST_F(ColliderWaitsTest, TerminatedWaitIsDroppedByTheNextClick) {
    auto wait = Collider2DPromiseExtension::WaitClick(*collider);
    int finished = 0;
    wait.finish().Subscribe([&](Promise<>) { ++finished; });
    wait.Terminate();
    EXPECT_TRUE(Proxy()->enabled());
    ::Engine::UI::EventSystem::Tap(*chest);
    // Terminate and the following tap together raise finish once; the tap then finds nothing left
    // to wait for and the proxy goes idle.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Proxy()->enabled());
}

TEST_F(ColliderWaitsTest, TriggerEntryCompletesOnlyTheLatestWait) {
    auto* proxy = chest->AddComponent<TriggerEnter2DProxy>();
    auto* other = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Physics2D::BoxCollider2D>();
    proxy->OnTriggerEnter2D(*other); // nothing pending: nothing happens

    auto replaced = proxy->WaitTriggerAsync();
    auto latest = proxy->WaitTriggerAsync();
    proxy->OnTriggerEnter2D(*other);
    EXPECT_TRUE(IsDone(latest));
    EXPECT_FALSE(IsDone(replaced));

    auto next = proxy->WaitTriggerAsync();
    EXPECT_FALSE(IsDone(next));
    proxy->OnTriggerEnter2D(*other);
    EXPECT_TRUE(IsDone(next));
}

} // namespace
