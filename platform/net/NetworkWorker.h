#pragma once

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Net {

// One libcurl transfer driven by the network worker. The worker keeps it alive (shared ownership) from Start until
// Finish returns, so an owner on the frame thread may drop its reference at any time.
class NetworkTransfer {
public:
    NetworkTransfer();
    virtual ~NetworkTransfer();
    NetworkTransfer(const NetworkTransfer&) = delete;
    NetworkTransfer& operator=(const NetworkTransfer&) = delete;

    CURL* Easy() const { return _easy; }

    // Any thread: asks the worker to stop the transfer; it then finishes with CURLE_ABORTED_BY_CALLBACK.
    void RequestAbort();
    bool AbortRequested() const { return _abortRequested.load(); }

    // Worker thread, exactly once: the transfer ended with the given code. Aborted transfers (including those still
    // running at Shutdown) end with CURLE_ABORTED_BY_CALLBACK.
    virtual void Finish(CURLcode code) = 0;

private:
    CURL* _easy = nullptr;
    std::atomic<bool> _abortRequested{false};
};

// The one thread that owns the curl multi handle and runs every transfer. Started on the first transfer; stopped by
// Shutdown (tests) or at process exit, and started again by a later transfer.
class NetworkWorker {
public:
    static NetworkWorker& Instance();

    NetworkWorker(const NetworkWorker&) = delete;
    NetworkWorker& operator=(const NetworkWorker&) = delete;

    // Any thread: queues the transfer and wakes the worker.
    void Start(std::shared_ptr<NetworkTransfer> transfer);
    // Any thread: makes the worker look at abort requests now.
    void Wake();
    // Ends every running and queued transfer as aborted and joins the thread.
    void Shutdown();

private:
    NetworkWorker();
    ~NetworkWorker();

    void Run();
    void AddPending();
    void RemoveAborted();
    void CollectFinished();
    void FinishAll();
    void End(CURL* easy, CURLcode code);

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::thread _thread;
    bool _stopping = false;
    std::vector<std::shared_ptr<NetworkTransfer>> _pending;
    // Touched by the worker thread only.
    std::map<CURL*, std::shared_ptr<NetworkTransfer>> _active;
};

} // namespace Engine::Net
