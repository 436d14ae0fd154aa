#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "services/download/DownloadFileInfo.h"

#include "platform/engine/Task.h"
#include "platform/runtime/Md5.h"
#include "tests/common/DrainUntil.h"

#include <cstdint>
#include <string>

namespace DownloadTest {

// Runs frames until the task has completed; requests finish on the network worker and publish through the queue.
template <class T> bool DrainUntilDone(const Engine::Task<T>& task) {
    return Halvo::Testing::DrainUntil([&task] { return task.IsCompleted(); }, Halvo::Testing::ForWorker());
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
