#include "platform/runtime/Event.h"
#include "platform/runtime/StaticEvent.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Runtime;

namespace {

struct Recorder {
    void A(int x) { calls.push_back("A" + std::to_string(x)); }
    void B(int x) { calls.push_back("B" + std::to_string(x)); }
    std::vector<std::string> calls;
};

template <class E>
class EventRules : public ::testing::Test {
protected:
    using Handler = typename E::Handler;
    Handler A() { return Handler::Bind(&recorder, &Recorder::A); }
    Handler B() { return Handler::Bind(&recorder, &Recorder::B); }
    Handler Record(std::string name) {
        return [this, name](int) { recorder.calls.push_back(name); };
    }

    E event;
    Recorder recorder;
};

using EventKinds = ::testing::Types<Event<int>, StaticEvent<int>>;
TYPED_TEST_SUITE(EventRules, EventKinds);

using Calls = std::vector<std::string>;

} // namespace

TYPED_TEST(EventRules, RaiseCallsSubscribersInOrderIncludingDuplicates) {
    this->event.Raise(0); // nobody subscribed: nothing happens
    this->event += this->A();
    this->event += this->B();
    this->event += this->A();
    EXPECT_EQ(this->event.Count(), 3u);
    this->event.Raise(7);
    EXPECT_EQ(this->recorder.calls, (Calls{"A7", "B7", "A7"}));
}

TYPED_TEST(EventRules, UnsubscribeRemovesTheMostRecentEqualSubscription) {
    this->event += this->A();
    this->event += this->B();
    this->event += this->A();
    EXPECT_TRUE(this->event.Unsubscribe(this->A())); // a fresh, equal binding
    this->event.Raise(1);
    EXPECT_EQ(this->recorder.calls, (Calls{"A1", "B1"}));

    this->event -= this->A();
    EXPECT_TRUE(this->event.Unsubscribe(this->B()));
    EXPECT_FALSE(this->event.Unsubscribe(this->B()));
    EXPECT_TRUE(this->event.Empty());
}

TYPED_TEST(EventRules, ALambdaIsRemovedOnlyByACopyOfItsOwnDelegate) {
    auto lambda = [this](int) { this->recorder.calls.push_back("L"); };
    typename TypeParam::Handler subscribed = lambda;
    this->event += subscribed;
    EXPECT_FALSE(this->event.Unsubscribe(lambda)); // same lambda, new delegate: another identity
    EXPECT_TRUE(this->event.Unsubscribe(subscribed));
    EXPECT_TRUE(this->event.Empty());
}

TYPED_TEST(EventRules, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    bool changed = false;
    this->event += [this, &changed](int) {
        this->recorder.calls.push_back("first");
        if (std::exchange(changed, true)) return;
        this->event.Unsubscribe(this->B());
        this->event.Subscribe(this->Record("late"));
    };
    this->event += this->B();
    this->event.Raise(1);
    EXPECT_EQ(this->recorder.calls, (Calls{"first", "B1"})); // the removed B still ran, "late" did not
    this->recorder.calls.clear();
    this->event.Raise(2);
    EXPECT_EQ(this->recorder.calls, (Calls{"first", "late"}));
}

TYPED_TEST(EventRules, ASubscriberExceptionReachesTheRaiserAndStopsThatRaise) {
    this->event += this->A();
    this->event += [](int) { throw std::runtime_error("subscriber failed"); };
    this->event += this->B();
    EXPECT_THROW(this->event.Raise(3), std::runtime_error);
    EXPECT_EQ(this->recorder.calls, (Calls{"A3"}));
}

TYPED_TEST(EventRules, ClearAndEmptyDelegates) {
    this->event += this->A();
    this->event += this->B();
    this->event.Clear();
    EXPECT_TRUE(this->event.Empty());
    this->event.Raise(1);
    EXPECT_TRUE(this->recorder.calls.empty());
    EXPECT_THROW(this->event.Subscribe(typename TypeParam::Handler{}), std::invalid_argument);
    EXPECT_FALSE(this->event.Unsubscribe(typename TypeParam::Handler{}));
}

TYPED_TEST(EventRules, ScopedSubscriptionRemovesItsSubscriptionWhenItEnds) {
    this->event += this->A();
    {
        auto scoped = this->event.SubscribeScoped(this->Record("scoped"));
        EXPECT_EQ(this->event.Count(), 2u);
        ScopedSubscription moved = std::move(scoped);
        scoped.Reset(); // moved-from: nothing to do
        EXPECT_EQ(this->event.Count(), 2u);
    }
    EXPECT_EQ(this->event.Count(), 1u);

    auto scoped = this->event.SubscribeScoped(this->B());
    scoped.Reset();
    scoped.Reset();
    this->event.Raise(4);
    EXPECT_EQ(this->recorder.calls, (Calls{"A4"}));
}

TYPED_TEST(EventRules, MoveAssigningASubscriptionEndsTheOneItHeld) {
    auto first = this->event.SubscribeScoped(this->A());
    auto second = this->event.SubscribeScoped(this->B());
    first = std::move(second);
    this->event.Raise(5);
    EXPECT_EQ(this->recorder.calls, (Calls{"B5"}));
    first.Reset();
    EXPECT_TRUE(this->event.Empty());
}

TYPED_TEST(EventRules, ASubscriptionOutlivingItsEventDoesNothing) {
    auto event = std::make_unique<TypeParam>();
    auto scoped = event->SubscribeScoped(this->A());
    event.reset();
    scoped.Reset(); // must not touch the destroyed event
    SUCCEED();
}

TYPED_TEST(EventRules, ASubscriberMayDestroyTheEventWhileItIsRaised) {
    auto event = std::make_unique<TypeParam>();
    *event += [&event](int) { event.reset(); };
    *event += this->A();
    event->Raise(6);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(this->recorder.calls, (Calls{"A6"})); // the snapshot kept the later subscriber alive
}
