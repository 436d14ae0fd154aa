/*
 * Drives libcurl transfers on one background thread. Start queues a transfer in _pending, Run
 * moves it to _active and performs it, and End gives the result to its Finish. The mutex guards
 * _pending, _stopping, _thread and the use of _multi by other threads, while _active needs no
 * lock. Shutdown stops the loop, joins, and restarts the thread if transfers were queued
 * meanwhile.
 */
#include "platform/net/NetworkWorker.h"

#include "platform/net/NetworkInit.h"

#include "platform/engine/MainThreadContext.h"

#include <stdexcept>

namespace Engine::Net {

void InitializeNetwork() {
    // The result is kept in a static, so a failed set-up is not retried and each later call throws
    // the same error again.
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK)
        throw std::runtime_error(std::string("curl_global_init failed: ") + curl_easy_strerror(code));
}

NetworkTransfer::NetworkTransfer() {
    InitializeNetwork();
    _easy = curl_easy_init();
    if (!_easy)
        throw std::runtime_error("curl_easy_init failed");
    // Signals cannot carry time-outs in a multi-threaded process.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
}

NetworkTransfer::~NetworkTransfer() {
    curl_easy_cleanup(_easy);
}

void NetworkTransfer::RequestAbort() {
    // Only the first request wakes the worker; the flag is set before the wake, so the next pass
    // of the loop sees it.
    if (_abortRequested.exchange(true))
        return;
    NetworkWorker::Instance().Wake();
}

NetworkWorker& NetworkWorker::Instance() {
    // Transfers finishing at exit post to the frame-thread context, so it must be built first and outlive us.
    Engine::MainThreadContext::Main();
    static NetworkWorker worker;
    return worker;
}

NetworkWorker::NetworkWorker() {
    InitializeNetwork();
    _multi = curl_multi_init();
    if (!_multi)
        throw std::runtime_error("curl_multi_init failed");
}

NetworkWorker::~NetworkWorker() {
    Shutdown();
    curl_multi_cleanup(_multi);
}

void NetworkWorker::Start(std::shared_ptr<NetworkTransfer> transfer) {
    if (!transfer)
        throw std::invalid_argument("NetworkWorker::Start: pass a transfer");
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(transfer));
    // While Shutdown joins, the transfer waits for it to restart the thread.
    if (!_thread.joinable() && !_stopping)
        _thread = std::thread([this] { Run(); });
    curl_multi_wakeup(_multi);
}

void NetworkWorker::Wake() {
    // Shutdown replaces _multi under this lock; without it the wake could reach a handle that was
    // just freed.
    std::lock_guard lock(_mutex);
    curl_multi_wakeup(_multi);
}

void NetworkWorker::Shutdown() {
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        if (!_thread.joinable())
            return;
        _stopping = true;
        // Moving the thread out leaves _thread non-joinable, so a second Shutdown returns at once,
        // and the join below runs without the lock that Run needs.
        thread = std::move(_thread);
    }
    Wake();
    thread.join();
    std::lock_guard lock(_mutex);
    // A fresh multi handle drops the cached connections, so a stopped worker holds no sockets.
    curl_multi_cleanup(_multi);
    _multi = curl_multi_init();
    _stopping = false;
    if (!_pending.empty())
        _thread = std::thread([this] { Run(); });
}

void NetworkWorker::Run() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                break;
        }
        AddPending();
        RemoveAborted();
        int running = 0;
        curl_multi_perform(_multi, &running);
        CollectFinished();
        // A wake sent before the poll begins still makes it return at once, so a Start during this
        // pass does not wait out the 1000 ms.
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
    FinishAll();
}

void NetworkWorker::AddPending() {
    std::vector<std::shared_ptr<NetworkTransfer>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    for (auto& transfer : batch) {
        if (transfer->AbortRequested()) {
            transfer->Finish(CURLE_ABORTED_BY_CALLBACK);
            continue;
        }
        const CURLMcode code = curl_multi_add_handle(_multi, transfer->Easy());
        if (code != CURLM_OK) {
            transfer->Finish(CURLE_FAILED_INIT);
            continue;
        }
        // std::move is only a cast here, so Easy() is read before the pointer is emptied.
        _active.emplace(transfer->Easy(), std::move(transfer));
    }
}

void NetworkWorker::RemoveAborted() {
    std::vector<CURL*> aborted;
    for (const auto& [easy, transfer] : _active)
        if (transfer->AbortRequested())
            aborted.push_back(easy);
    // End erases from _active, which would break the loop above, hence the separate list.
    for (CURL* easy : aborted)
        End(easy, CURLE_ABORTED_BY_CALLBACK);
}

void NetworkWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        // Both fields are passed by value, because removing the handle in End invalidates the
        // message.
        if (message->msg == CURLMSG_DONE)
            End(message->easy_handle, message->data.result);
    }
}

void NetworkWorker::FinishAll() {
    while (!_active.empty())
        End(_active.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    std::vector<std::shared_ptr<NetworkTransfer>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    for (auto& transfer : batch)
        transfer->Finish(CURLE_ABORTED_BY_CALLBACK);
}

void NetworkWorker::End(CURL* easy, CURLcode code) {
    auto found = _active.find(easy);
    if (found == _active.end())
        return;
    // The local reference keeps the transfer alive through Finish, and its handle leaves the multi
    // handle before the destructor can clean it up.
    auto transfer = std::move(found->second);
    _active.erase(found);
    curl_multi_remove_handle(_multi, easy);
    transfer->Finish(code);
}

} // namespace Engine::Net
