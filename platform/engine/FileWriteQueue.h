#pragma once

#include "platform/engine/Task.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes done on the workers, one at a time in the order they were queued, so that a frame never waits
// on the disk. Code that reads or writes one of those files synchronously calls WaitFor with its path first: a read
// then sees every write of it queued before, and a later write is never overtaken by an earlier one. Writes still
// queued when the queue is destroyed (at the process's end for Shared()) are done then, on that thread.
class FileWriteQueue {
public:
    // Writes the whole file; it runs on a worker, so it may touch nothing but the file system.
    using Writer = std::function<Runtime::Status<>(const std::filesystem::path&, std::string_view)>;

    // The process's queue.
    static FileWriteQueue& Shared();

    FileWriteQueue();
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    // Completes on the frame thread with the writer's status; a writer that throws gives a failed status.
    Task<Runtime::Status<>> Enqueue(std::filesystem::path path, std::string bytes, Writer writer);
    // Returns once every write of the path queued before the call has ended; at once when there is none.
    void WaitFor(const std::filesystem::path& path) const;
    // Returns once every write queued before the call has ended.
    void WaitIdle() const;
    bool idle() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Engine
