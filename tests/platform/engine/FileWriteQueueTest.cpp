/*
 * Checks a queue that writes files on a worker while the caller goes on. A fake disk stands in for
 * the writer and blocks at a gate, so a test can look at the queue while work is certainly
 * pending, then open the gate and read what was written. Results are read through tasks, including
 * those of writers that fail or throw.
 */
#include "platform/engine/FileWriteQueue.h"

#include "platform/engine/MainThreadContext.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Runtime::Status;

// What the writers saw, in order; the first write waits at the gate until the test opens it.
class Disk {
public:
    // The returned function keeps a pointer to this Disk, so the Disk must outlive the queue. The
    // tests declare it first for that reason.
    FileWriteQueue::Writer Writer() {
        return [this](const std::filesystem::path& path, std::string_view bytes) {
            std::unique_lock lock(_mutex);
            // Testing the flag lets a write that arrives after Open pass at once, and makes a
            // stray wake-up go back to waiting.
            _opened.wait(lock, [this] { return _open; });
            writes.push_back(path.string() + "=" + std::string(bytes));
            return Status<>();
        };
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }
    // Read once the queue is idle.
    std::vector<std::string> writes;

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

class FileWriteQueueTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadContext::Main().BindToCurrentThread(); }

    // Drains while it polls, so a completion that is delivered through the main thread can arrive;
    // blocking here would keep it from running.
    static void Complete(const Task<Status<>>& task) {
        Halvo::Testing::DrainUntil([&] { return task.IsCompleted(); }, Halvo::Testing::ForWorker(100));
    }
};

TEST_F(FileWriteQueueTest, WritesEndInTheOrderQueuedWhileTheFrameGoesOn) {
    Disk disk;
    FileWriteQueue queue;
    std::vector<Task<Status<>>> tasks;
    for (const char* text : {"1", "2", "3"})
        tasks.push_back(queue.Enqueue("save", text, disk.Writer()));
    // The gate is still shut, so the first write cannot have finished and these two checks do not
    // depend on timing.
    EXPECT_FALSE(queue.idle());
    EXPECT_FALSE(tasks.front().IsCompleted()) << "the caller does not wait for the disk";

    disk.Open();
    queue.WaitIdle();
    EXPECT_TRUE(queue.idle());
    EXPECT_EQ(disk.writes, (std::vector<std::string>{"save=1", "save=2", "save=3"}));
    for (const Task<Status<>>& task : tasks) {
        Complete(task);
        EXPECT_TRUE(task.GetResult().Ok());
    }
}

TEST_F(FileWriteQueueTest, AWritersFailureOrThrowIsTheTasksFailedStatus) {
    struct Case {
        const char* name;
        FileWriteQueue::Writer writer;
        const char* message;
    };
    const Case cases[] = {
        {"fails",
         [](const std::filesystem::path&, std::string_view) { return Status<>(Runtime::Failure::Failed, "disk full"); },
         "disk full"},
        {"throws",
         [](const std::filesystem::path&, std::string_view) -> Status<> { throw std::runtime_error("no such device"); },
         "cannot write save: no such device"},
    };
    FileWriteQueue queue;
    // Both cases share one queue, so the second also shows that a failed write does not stop later
    // ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Task<Status<>> task = queue.Enqueue("save", "text", c.writer);
        Complete(task);
        const Status<> status = task.GetResult();
        EXPECT_FALSE(status.Ok());
        EXPECT_EQ(status.message(), c.message);
    }
    EXPECT_TRUE(queue.idle());
}

TEST_F(FileWriteQueueTest, DestructionWritesWhatIsStillQueued) {
    Disk disk;
    {
        FileWriteQueue queue;
        for (const char* text : {"1", "2", "3"})
            (void)queue.Enqueue("save", text, disk.Writer());
        // Has to come before the closing brace: the queue's destructor finishes the pending writes
        // and would wait for ever at a shut gate.
        disk.Open();
    }
    EXPECT_EQ(disk.writes, (std::vector<std::string>{"save=1", "save=2", "save=3"}));
}

} // namespace
} // namespace Engine
