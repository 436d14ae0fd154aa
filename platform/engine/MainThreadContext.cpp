/*
 * Carries callbacks from other threads to the bound frame thread through one queue guarded by
 * _mutex. Send and Post append an item and wake waiters on _posted; Drain swaps the whole queue
 * out and runs it unlocked, so a callback may post again without deadlock. A queued Send sleeps on
 * _sent until Drain or Clear fills in its SendState.
 */
#include "platform/engine/MainThreadContext.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Engine {

// Lives on the waiting sender's stack; both fields are read and written under _mutex.
struct SendState {
    bool done = false;
    std::exception_ptr error;
};

MainThreadContext& MainThreadContext::Main() {
    static MainThreadContext context;
    return context;
}

void MainThreadContext::BindToCurrentThread() {
    _mainThread.store(std::this_thread::get_id(), std::memory_order_release);
}

bool MainThreadContext::IsMainThread() const {
    return _mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void MainThreadContext::Send(Callback callback) {
    if (IsMainThread()) {
        callback();
        return;
    }
    SendState state;
    std::unique_lock lock(_mutex);
    _queue.push_back(Item{std::move(callback), &state});
    ++_postCount;
    _posted.notify_all();
    _sent.wait(lock, [&] { return state.done; });
    if (state.error) std::rethrow_exception(state.error);
}

void MainThreadContext::Post(Callback callback) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(Item{std::move(callback), nullptr});
        ++_postCount;
    }
    _posted.notify_all();
}

std::uint64_t MainThreadContext::PostCount() const {
    std::lock_guard lock(_mutex);
    return _postCount;
}

// The count only grows, so a post landing between PostCount and this call is not missed: with seen
// = 5 and the count already 6, it returns at once.
void MainThreadContext::WaitForPostsPast(std::uint64_t seen, std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(_mutex);
    _posted.wait_until(lock, deadline, [&] { return _postCount > seen; });
}

std::size_t MainThreadContext::Drain() {
    std::unique_lock lock(_mutex);
    // Even an empty deque allocates, and most frames post nothing.
    if (_queue.empty())
        return 0;
    std::deque<Item> batch;
    batch.swap(_queue);
    lock.unlock();
    for (auto& item : batch) {
        std::exception_ptr error;
        try {
            item.callback();
        } catch (...) {
            error = std::current_exception();
            if (!item.send) Runtime::Log::Exception(error);
        }
        // Once this lock is released the sender may return and its SendState is gone, so item.send
        // is not touched afterwards.
        if (item.send) {
            std::lock_guard sent(_mutex);
            item.send->error = error;
            item.send->done = true;
            _sent.notify_all();
        }
    }
    return batch.size();
}

// A batch that Drain has already taken is not counted, even while its callbacks still run.
std::size_t MainThreadContext::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void MainThreadContext::Clear() {
    std::deque<Item> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queue);
        for (auto& item : dropped) {
            if (!item.send) continue;
            item.send->error = std::make_exception_ptr(std::runtime_error("main-thread context cleared before Send ran"));
            item.send->done = true;
        }
        _sent.notify_all();
    }
    // Destroyed outside the lock: a dropped callback may own state whose destructor posts again.
    dropped.clear();
}

} // namespace Engine
