/*
 * Tests two lock counters that raise lockChanged only when the locked state flips. One hands out a
 * holder for each Lock and stays locked until the last holder is disposed; the other keeps a set
 * of keys, where locking a key twice counts once. LockRecorder notes the state during each event,
 * so a test can compare the whole history of flips.
 */
#include "core/utils/DisposeLocks.h"
#include "core/utils/Locks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvo::Core {
namespace {

// Records the state each lockChanged handler saw.
template <class Counter> class LockRecorder {
public:
    explicit LockRecorder(Counter& counter)
        : _counter(counter) {
        // Reading the counter inside the handler also proves that the state is updated before the
        // event is raised. The handler captures this, so a recorder must stay where it was
        // constructed.
        _subscription = counter.lockChanged.SubscribeScoped([this] { seen.push_back(_counter.isLocked()); });
    }
    std::vector<bool> seen;

private:
    // Not owned: the counter has to outlive the recorder, which holds when it is declared first in
    // the test.
    Counter& _counter;
    // Declared last, so it is destroyed before seen, which the handler writes to.
    Runtime::ScopedSubscription _subscription;
};

TEST(DisposeLocksTest, RaisesOnFirstLockAndLastDispose) {
    DisposeLocks locks;
    LockRecorder recorder(locks);

    auto first = locks.Lock();
    auto second = locks.Lock();
    EXPECT_EQ(recorder.seen, std::vector<bool>{true});

    first->Dispose();
    EXPECT_TRUE(locks.isLocked());
    EXPECT_EQ(recorder.seen, std::vector<bool>{true});

    second->Dispose();
    EXPECT_FALSE(locks.isLocked());
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));

    // A holder gives up its lock once; repeated disposal must neither raise an event nor disturb
    // the count.
    second->Dispose();
    first->Dispose();
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
}

TEST(DisposeLocksTest, ClearUnlocksOnceAndOrphansTheHolders) {
    DisposeLocks locks;
    LockRecorder recorder(locks);

    locks.Clear();
    EXPECT_TRUE(recorder.seen.empty());

    auto first = locks.Lock();
    auto second = locks.Lock();
    // Two locks end in one Clear, and that raises one event, not two.
    locks.Clear();
    EXPECT_FALSE(locks.isLocked());
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));

    first->Dispose();
    second->Dispose();
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
}

TEST(DisposeLocksTest, HolderDisposedAfterTheCounterIsGoneDoesNothing) {
    std::shared_ptr<IDisposable> holder;
    {
        DisposeLocks locks;
        holder = locks.Lock();
    }
    // The holder outlives its counter here, so Dispose must notice that the counter is gone before
    // touching it.
    EXPECT_NO_THROW(holder->Dispose());
}

TEST(LocksTest, AKeyIsHeldOnceWhateverTheLockCount) {
    Locks<std::string> locks;
    LockRecorder recorder(locks);

    locks.Lock("window");
    locks.Lock("window");
    EXPECT_TRUE(locks.isLocked());
    locks.UnLock("window");
    EXPECT_FALSE(locks.isLocked());
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
}

TEST(LocksTest, RaisesOnlyWhenTheStateChanges) {
    Locks<int> locks;
    LockRecorder recorder(locks);

    // Releasing a key that was not held leaves the state unlocked, so no event follows.
    locks.UnLock(7);
    EXPECT_TRUE(recorder.seen.empty());

    locks.Lock(1);
    locks.Lock(2);
    // Key 2 is still held, so the state does not flip yet.
    locks.UnLock(1);
    EXPECT_EQ(recorder.seen, std::vector<bool>{true});
    locks.UnLock(2);
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Halvo::Core
