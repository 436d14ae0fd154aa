#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

// The synchronization context of the frame thread. Workers hand results back through Post; the engine drains the
// queue once per pass, so game code only ever runs on the frame thread.
class MainThreadContext {
public:
    using Callback = std::function<void()>;

    // The process-wide context. It binds to the first thread that asks for it; the engine rebinds it at start-up.
    static MainThreadContext& Main();

    // Marks the calling thread as the frame thread.
    void BindToCurrentThread();
    bool IsMainThread() const;

    // On the frame thread runs the callback before returning. From another thread queues it and waits until a
    // drain has run it; an exception thrown by the callback is rethrown to the sender.
    void Send(Callback callback);
    // Queues the callback for the next drain. Safe from any thread.
    void Post(Callback callback);

    // Runs the callbacks queued before this call, in order; ones posted while draining wait for the next drain.
    // A callback that throws is logged and the rest still run. Returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

    // How many callbacks have been posted or sent so far; with WaitForPostsPast a drain loop blocks until there
    // is work instead of spinning or sleeping.
    std::uint64_t PostCount() const;
    // Blocks until more than `seen` callbacks have been posted, or the deadline passes.
    void WaitForPostsPast(std::uint64_t seen, std::chrono::steady_clock::time_point deadline) const;

    // Drops queued callbacks without running them (tests and shutdown). Waiting senders are released with an error.
    void Clear();

private:
    struct Item {
        Callback callback;
        struct SendState* send = nullptr;
    };

    mutable std::mutex _mutex;
    std::condition_variable _sent;
    mutable std::condition_variable _posted;
    std::uint64_t _postCount = 0;
    std::deque<Item> _queue;
    // Atomic rather than under the mutex: every Send on the frame thread asks, and must not take a lock for it.
    std::atomic<std::thread::id> _mainThread{std::this_thread::get_id()};
};

} // namespace Engine
