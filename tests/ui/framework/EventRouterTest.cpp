/*
 * Exercises a typed event router that calls its listeners in the order they were added. A send
 * works on the list as it stood when the send began, which keeps changes made by listeners or by
 * other threads out of a running send. Handlers write to a journal, so order and payload are
 * compared together. The last test leaves the direct calls behind: an installer injects senders
 * and listeners into panel components, which then share one router per event type.
 */
#include "ui/framework/EventRouter.h"
#include "ui/framework/EventBusInjector.h"
#include "ui/framework/LeftPanelVisibleEvent.h"
#include "ui/framework/RightPanelVisibleEvent.h"

#include "core/patterns/IInject.h"
#include "core/patterns/Installer.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using Halvo::Game::Patterns::Injectors::IInject;
using Halvo::Game::Patterns::Injectors::Installer;
using Halvo::Game::Patterns::Injectors::SceneStaticInjector;

namespace {

using Journal = std::vector<std::string>;
using Router = UI::EventRouter<UI::LeftPanelVisibleEvent>;
using Handler = Router::Handler;

// The journal is captured by reference and must outlive the handler's use; the name is copied. A
// visible event sent to the handler named "a" adds "a:on". Removal looks for an equal handler, so
// a test that removes one keeps it in a variable.
Handler Note(Journal& journal, std::string name) {
    return [&journal, name](UI::LeftPanelVisibleEvent e) { journal.push_back(name + (e.visible() ? ":on" : ":off")); };
}

} // namespace

// From a, b, a the removal takes the last a and leaves a, b; taking the first would leave b, a.
// Each removal drops one entry, so a second call still succeeds and the third returns false.
TEST(EventRouter, SendsToTheListenersInOrderAndRemovesTheLastEqualOne) {
    Router router;
    router.Send(UI::LeftPanelVisibleEvent(true)); // no listeners: nothing happens
    Journal journal;
    const Handler a = Note(journal, "a");
    router.AddListener(a);
    router.AddListener(Note(journal, "b"));
    router.AddListener(a);
    router.Send(UI::LeftPanelVisibleEvent(true));
    EXPECT_EQ(journal, (Journal{"a:on", "b:on", "a:on"}));

    journal.clear();
    EXPECT_TRUE(router.RemoveListener(a));
    UI::Send<UI::LeftPanelVisibleEvent>(router);
    EXPECT_EQ(journal, (Journal{"a:off", "b:off"})) << "one of the two a's left; the default event is hidden";
    EXPECT_TRUE(router.RemoveListener(a));
    EXPECT_FALSE(router.RemoveListener(a)) << "an unknown listener is ignored";
}

// During the first send the listener removes itself and the next one and adds a third. The removed
// "other" is still called and "late" is not; the second send reaches "late" alone.
TEST(EventRouter, ChangesMadeDuringASendTakeEffectFromTheNextSend) {
    Router router;
    Journal journal;
    const Handler late = Note(journal, "late");
    // Declared before its lambda is assigned because the lambda removes it by name. The capture by
    // reference lets it see the assigned handler at the time of the call.
    Handler self;
    const Handler other = Note(journal, "other");
    self = [&](UI::LeftPanelVisibleEvent) {
        journal.push_back("self");
        router.RemoveListener(self);
        router.RemoveListener(other);
        router.AddListener(late);
    };
    router.AddListener(self);
    router.AddListener(other);

    router.Send(UI::LeftPanelVisibleEvent(true));
    EXPECT_EQ(journal, (Journal{"self", "other:on"})) << "the send walks the list it began with";
    journal.clear();
    router.Send(UI::LeftPanelVisibleEvent(true));
    EXPECT_EQ(journal, (Journal{"late:on"}));
}

// The router does not catch the exception: it ends the walk, so the listener added after the
// throwing one is not called.
TEST(EventRouter, AListenerThatThrowsLeavesTheSendAndReachesTheSender) {
    Router router;
    Journal journal;
    router.AddListener([](UI::LeftPanelVisibleEvent) { throw std::runtime_error("listener failed"); });
    router.AddListener(Note(journal, "after"));
    EXPECT_THROW(router.Send(UI::LeftPanelVisibleEvent(true)), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

// Each of the four threads adds 500 handlers of its own and the shared one, then removes 250 of
// its own. That leaves 251 per thread and 1004 in total; a lost add or remove would change the
// count.
TEST(EventRouter, ConcurrentAddsAndRemovesLoseNoChange) {
    Router router;
    const Handler kept = [](UI::LeftPanelVisibleEvent) {};
    constexpr int threads = 4;
    constexpr int perThread = 500;
    // Filled before the threads start, so the workers only read these vectors and the router is
    // the one object they change together.
    std::vector<std::vector<Handler>> handlers(threads);
    for (auto& own : handlers)
        for (int i = 0; i < perThread; ++i)
            own.push_back([](UI::LeftPanelVisibleEvent) {});
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (const auto& handler : handlers[t])
                router.AddListener(handler);
            router.AddListener(kept);
            // Every other one of its own handlers goes again.
            for (int i = 0; i < perThread; i += 2)
                router.RemoveListener(handlers[t][i]);
        });
    for (int round = 0; round < 50; ++round)
        router.Send(UI::LeftPanelVisibleEvent(true)); // sends walk whole lists meanwhile
    // The count below is exact only after each worker has finished.
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(router.listenerCount(), static_cast<std::size_t>(threads * (perThread / 2 + 1)));
}

namespace {

// Sends on one panel bus and listens on both.
class PanelView final : public Engine::Component,
                        public IInject<std::shared_ptr<UI::IEventSender<UI::LeftPanelVisibleEvent>>>,
                        public IInject<std::shared_ptr<UI::IEventListener<UI::LeftPanelVisibleEvent>>>,
                        public IInject<std::shared_ptr<UI::IEventListener<UI::RightPanelVisibleEvent>>> {
public:
    std::shared_ptr<UI::IEventSender<UI::LeftPanelVisibleEvent>> left;
    std::vector<bool> leftSeen, rightSeen;
    // Declared after the vectors their handlers write to, so they are destroyed first. The
    // handlers capture this, so the subscriptions must not outlive the component.
    Runtime::ScopedSubscription leftSubscription, rightSubscription;

    // The parameter type selects the overload, so one component can take a sender and two
    // listeners.
    void Inject(std::shared_ptr<UI::IEventSender<UI::LeftPanelVisibleEvent>> sender) override { left = sender; }
    void Inject(std::shared_ptr<UI::IEventListener<UI::LeftPanelVisibleEvent>> listener) override {
        leftSubscription =
            listener->SubscribeScoped([this](UI::LeftPanelVisibleEvent e) { leftSeen.push_back(e.visible()); });
    }
    void Inject(std::shared_ptr<UI::IEventListener<UI::RightPanelVisibleEvent>> listener) override {
        rightSubscription =
            listener->SubscribeScoped([this](UI::RightPanelVisibleEvent e) { rightSeen.push_back(e.visible()); });
    }
};

} // namespace

// The views and injectors exist before the installer is added, and the injection is done by the
// time AddComponent returns. The injectors lie outside the root and are therefore passed by
// pointer. An event sent through the first panel reaches the second and also the sender itself.
TEST(EventBusInjector, HandsOneBusPerInjectorToEverySenderAndListener) {
    Halvo::Testing::TestWorld world;
    auto& root = *Engine::SceneObject::Create("panels");
    auto* first = Engine::SceneObject::Create("first", &root)->AddComponent<PanelView>();
    auto* second = Engine::SceneObject::Create("second", &root)->AddComponent<PanelView>();
    auto* left = Engine::SceneObject::Create("left")->AddComponent<UI::LeftPanelVisibleEventInjector>();
    auto* right = Engine::SceneObject::Create("right")->AddComponent<UI::RightPanelVisibleEventInjector>();
    root.AddComponent<Installer>(std::vector<SceneStaticInjector*>{left, right});

    ASSERT_NE(first->left, nullptr);
    EXPECT_EQ(first->left, second->left) << "one router shared by the scope";
    first->left->Send(UI::LeftPanelVisibleEvent(true));
    EXPECT_EQ(first->leftSeen, std::vector<bool>{true});
    EXPECT_EQ(second->leftSeen, std::vector<bool>{true});
    EXPECT_TRUE(second->rightSeen.empty()) << "the right bus is another bus";
}
