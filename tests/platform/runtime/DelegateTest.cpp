#include "platform/runtime/Delegate.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using namespace Runtime;

namespace {

int Twice(int x) { return 2 * x; }
int Thrice(int x) { return 3 * x; }

struct Base {
    virtual ~Base() = default;
    virtual int Name(int) const { return 1; }
};

struct Counter : Base {
    int Add(int x) { return total += x; }
    int Sub(int x) { return total -= x; }
    int Peek(int) const { return total; }
    int Name(int) const override { return 2; }
    int total = 0;
};

using IntDelegate = Delegate<int(int)>;

} // namespace

TEST(Delegate, FreeFunctionsAreEqualWhenTheFunctionIsTheSame) {
    IntDelegate a = &Twice, b = Twice, c = &Thrice;
    EXPECT_EQ(a(5), 10);
    EXPECT_EQ(c(5), 15);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

TEST(Delegate, BoundMethodsAreEqualForTheSameObjectAndMethod) {
    Counter one, two;
    auto add = IntDelegate::Bind(&one, &Counter::Add);
    EXPECT_EQ(add(4), 4);
    EXPECT_EQ(one.total, 4);
    EXPECT_TRUE(add == IntDelegate::Bind(&one, &Counter::Add));
    EXPECT_FALSE(add == IntDelegate::Bind(&two, &Counter::Add));
    EXPECT_FALSE(add == IntDelegate::Bind(&one, &Counter::Sub));

    // A const method through either kind of pointer is one identity.
    const Counter& view = one;
    auto peek = IntDelegate::Bind(&view, &Counter::Peek);
    EXPECT_EQ(peek(0), 4);
    EXPECT_TRUE(peek == IntDelegate::Bind(&one, &Counter::Peek));
}

TEST(Delegate, BindingABaseMethodCallsTheOverride) {
    Counter counter;
    EXPECT_EQ(IntDelegate::Bind(&counter, &Base::Name)(0), 2);
}

TEST(Delegate, EachCallableHasItsOwnIdentityThatCopiesShare) {
    auto lambda = [](int x) { return x + 1; };
    IntDelegate first = lambda, second = lambda;
    EXPECT_EQ(first(1), 2);
    EXPECT_FALSE(first == second);
    IntDelegate copy = first;
    EXPECT_TRUE(copy == first);

    // Copies share the callable, state included.
    IntDelegate counting = [n = 0](int) mutable { return ++n; };
    IntDelegate alias = counting;
    counting(0);
    EXPECT_EQ(alias(0), 2);
}

TEST(Delegate, EmptyDelegates) {
    IntDelegate none;
    IntDelegate fromNull = static_cast<int (*)(int)>(nullptr);
    EXPECT_FALSE(none);
    EXPECT_FALSE(fromNull);
    EXPECT_TRUE(none == fromNull);
    EXPECT_FALSE(none == IntDelegate(&Twice));
    EXPECT_TRUE(IntDelegate(&Twice));
    EXPECT_THROW(none(1), std::logic_error);
    EXPECT_THROW(IntDelegate::Bind(static_cast<Counter*>(nullptr), &Counter::Add), std::invalid_argument);
}

TEST(Delegate, VoidDelegateDiscardsTheResult) {
    int calls = 0;
    Delegate<void()> run = [&calls] { return ++calls; };
    run();
    EXPECT_EQ(calls, 1);
}
