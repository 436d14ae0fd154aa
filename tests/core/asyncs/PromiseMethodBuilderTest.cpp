#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"

#include <gtest/gtest.h>

using namespace Halvo::Core::Asyncs;

namespace {
Promise<int> Twice(Promise<int> p) {
    int v = co_await std::move(p);
    co_return v * 2;
}
Promise<> Waits(PromiseCompletionSource<int> s, int& out) {
    out = co_await Twice(s.promise());
}
} // namespace

TEST(PromiseMethodBuilder, Smoke) {
    PromiseCompletionSource<int> s;
    int out = 0;
    auto p = Waits(s, out);
    EXPECT_FALSE(p.GetAwaiter()->IsCompleted());
    s.SetResult(21);
    EXPECT_EQ(out, 42);
    EXPECT_TRUE(p.GetAwaiter()->IsCompleted());
    auto y = Promise<>::Yield();
}
