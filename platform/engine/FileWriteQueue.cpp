#include "platform/engine/FileWriteQueue.h"

#include "platform/engine/TaskCompletionSource.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace Engine {

struct FileWriteQueue::State {
    struct Item {
        std::filesystem::path path;
        std::string bytes;
        Writer writer;
        TaskCompletionSource<Runtime::Status<>> done;
    };

    // Held through a whole write, so that the writes happen one at a time in the order they leave the queue.
    std::mutex writing;
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    std::deque<Item> items;
    // Queued or being written: in all, and by path.
    std::atomic<int> pending = 0;
    std::unordered_map<std::string, int> pendingByPath;

    static Runtime::Status<> Write(const Item& item) {
        try {
            return item.writer(item.path, item.bytes);
        } catch (const std::exception& error) {
            return {Runtime::Failure::Failed, "cannot write " + item.path.string() + ": " + error.what()};
        } catch (...) {
            return {Runtime::Failure::Failed, "cannot write " + item.path.string() + ": an unknown error"};
        }
    }

    std::optional<Item> TakeOldest() {
        std::lock_guard lock(mutex);
        if (items.empty())
            return std::nullopt;
        std::optional<Item> item(std::move(items.front()));
        items.pop_front();
        return item;
    }

    void Ended(const std::filesystem::path& path) {
        {
            std::lock_guard lock(mutex);
            if (const auto found = pendingByPath.find(path.string());
                found != pendingByPath.end() && --found->second == 0)
                pendingByPath.erase(found);
            --pending;
        }
        ended.notify_all();
    }

    // On a worker: the completion reaches its awaiters on the frame thread.
    void WriteOldest() {
        std::lock_guard write(writing);
        std::optional<Item> item = TakeOldest();
        if (!item)
            return;
        const Runtime::Status<> status = Write(*item);
        // Before completing, so that code the completion resumes finds the queue without this write.
        Ended(item->path);
        item->done.TrySetResult(status);
    }

    // At destruction: the rest written here; their tasks are left to end with their completion sources, since
    // nothing may be resumed while the process winds down.
    void WriteRemaining() {
        std::lock_guard write(writing);
        while (std::optional<Item> item = TakeOldest()) {
            (void)Write(*item);
            Ended(item->path);
        }
    }
};

FileWriteQueue& FileWriteQueue::Shared() {
    static FileWriteQueue queue;
    return queue;
}

FileWriteQueue::FileWriteQueue()
    : _state(std::make_shared<State>()) {}

FileWriteQueue::~FileWriteQueue() {
    _state->WriteRemaining();
}

Task<Runtime::Status<>> FileWriteQueue::Enqueue(std::filesystem::path path, std::string bytes, Writer writer) {
    if (!writer)
        throw std::invalid_argument("FileWriteQueue::Enqueue needs a writer; pass the function that writes the file");
    TaskCompletionSource<Runtime::Status<>> done;
    Task<Runtime::Status<>> task = done.Task();
    {
        std::lock_guard lock(_state->mutex);
        ++_state->pendingByPath[path.string()];
        _state->items.push_back({std::move(path), std::move(bytes), std::move(writer), std::move(done)});
        ++_state->pending;
    }
    // One job a write: whichever job runs takes the oldest write, so the order holds on any worker.
    (void)Task<>::Run([state = _state] { state->WriteOldest(); });
    return task;
}

void FileWriteQueue::WaitFor(const std::filesystem::path& path) const {
    if (_state->pending.load() == 0)
        return;
    const std::string key = path.string();
    std::unique_lock lock(_state->mutex);
    _state->ended.wait(lock, [&] { return !_state->pendingByPath.contains(key); });
}

void FileWriteQueue::WaitIdle() const {
    if (_state->pending.load() == 0)
        return;
    std::unique_lock lock(_state->mutex);
    _state->ended.wait(lock, [this] { return _state->pending.load() == 0; });
}

bool FileWriteQueue::idle() const {
    return _state->pending.load() == 0;
}

} // namespace Engine
