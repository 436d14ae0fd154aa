#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "services/download/DownloadFileInfo.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Md5.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace DownloadTest {

// Drains the frame-thread queue until the task has completed (requests finish on the network worker and publish
// through the queue); false when it is still running after the limit.
template <class T>
bool DrainUntilDone(const Engine::Task<T>& task, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Engine::MainThreadContext::Main().Drain();
        std::this_thread::yield();
    }
    return true;
}

// Bytes that differ per file and per position, so a spliced or shifted file never matches by chance.
inline std::string MakeBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 251 + seed * 17) & 0xFF);
    return bytes;
}

inline Halvo::Download::DownloadFileInfo Entry(const std::string& name, const std::string& bytes) {
    return {name, Runtime::Md5::HashBase64(bytes), "hash-" + name, 1, static_cast<std::int64_t>(bytes.size())};
}

class FakeInternetCheck final : public Halvo::Core::IInternetCheck {
public:
    Engine::Task<bool> CheckInternet() override {
        ++calls;
        return Engine::Task<bool>::FromResult(reachable);
    }
    bool reachable = true;
    int calls = 0;
};

} // namespace DownloadTest
