/*
 * Covers three disposal helpers: a set that disposes its members together and then empties itself,
 * a callback that runs its action on each call, and an instance that announces its disposal once.
 * Counted tallies its calls and Failing throws, so the tests can tell which members a walk has
 * reached.
 */
#include "core/utils/Disposables.h"
#include "core/utils/DisposableCallback.h"
#include "core/utils/DisposeInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo::Core {
namespace {

struct Counted : IDisposable {
    int disposals = 0;
    void Dispose() override { ++disposals; }
};

struct Failing : IDisposable {
    void Dispose() override { throw std::runtime_error("disposal failed"); }
};

TEST(DisposablesTest, DisposesEachMemberOnceAndEmpties) {
    Disposables set;
    // Add hands back the pointer with its own type, so disposals can be read from it later.
    auto first = set.Add(std::make_shared<Counted>());
    auto second = std::make_shared<Counted>();
    set.Add(second);
    // Adding the same pointer again has no effect: the count stays at 2 and second is disposed
    // once.
    set.Add(second);
    EXPECT_EQ(set.Count(), 2u);

    set.Dispose();
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(second->disposals, 1);
    EXPECT_EQ(set.Count(), 0u);

    // Reusable, and the old members are gone.
    auto third = set.Add(std::make_shared<Counted>());
    set.Dispose();
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(third->disposals, 1);
}

TEST(DisposablesTest, AddReturnsNonDisposablesUnstored) {
    Disposables set;
    auto text = std::make_shared<std::string>("kept");
    EXPECT_EQ(set.Add(text), text);
    EXPECT_EQ(set.Count(), 0u);

    // A polymorphic type is checked at run time: only a real disposable is stored.
    std::shared_ptr<IDisposable> counted = std::make_shared<Counted>();
    struct Base {
        virtual ~Base() = default;
    };
    // Base is polymorphic, so it can be examined with a run-time cast, but it is no IDisposable
    // and stays out.
    set.Add(std::make_shared<Base>());
    set.Add(counted);
    EXPECT_EQ(set.Count(), 1u);
}

TEST(DisposablesTest, FailingMemberStopsTheWalkAndKeepsEveryMember) {
    Disposables set;
    auto before = set.Add(std::make_shared<Counted>());
    set.Add(std::make_shared<Failing>());
    auto after = set.Add(std::make_shared<Counted>());

    EXPECT_THROW(set.Dispose(), std::runtime_error);
    // The walk follows the order of adding: before is reached, the second member throws, and after
    // is left alone.
    EXPECT_EQ(before->disposals, 1);
    EXPECT_EQ(after->disposals, 0);
    // The set is emptied only after a complete walk, so the member already disposed is still in it
    // too.
    EXPECT_EQ(set.Count(), 3u);
}

TEST(DisposableCallbackTest, RunsTheActionOnEveryDispose) {
    int runs = 0;
    DisposableCallback callback([&] { ++runs; });
    callback.Dispose();
    callback.Dispose();
    EXPECT_EQ(runs, 2);

    // With no action given, Dispose has nothing to call and must simply return.
    DisposableCallback empty;
    EXPECT_NO_THROW(empty.Dispose());
}

TEST(DisposeInstanceTest, AnnouncesItsDisposalOnce) {
    DisposeInstance instance;
    std::vector<DisposeInstance*> seen;
    instance.disposed += [&](DisposeInstance& disposed) { seen.push_back(&disposed); };
    instance.Dispose();
    // The second call must add nothing to seen.
    instance.Dispose();
    EXPECT_EQ(seen, std::vector<DisposeInstance*>{&instance});
}

} // namespace
} // namespace Halvo::Core
