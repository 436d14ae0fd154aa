// Downloads of 200 MB in 16 KB chunks, as the transport hands them over.
//
// BM_FileHandler: the content download handler appending every chunk to its file, beside BM_PlainFileWrite, the same
// chunks written to one open file. per_chunk is the cost of one chunk.
// BM_BufferHandler: the in-memory handler told the length first, beside BM_ReservedBuffer, a buffer reserved for the
// whole body and appended to.

#include "platform/net/DownloadHandler.h"
#include "platform/runtime/Bytes.h"
#include "services/download/HalvoDownloadHandler.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Decimal megabytes over binary chunks don't divide evenly, so the count rounds up: 200,000,000 /
// 16,384 is about 12,207.03, which gives 12,208 chunks.
constexpr std::size_t chunkSize = 16 * 1024;
constexpr std::size_t totalSize = 200 * 1000 * 1000;
constexpr std::size_t chunkCount = (totalSize + chunkSize - 1) / chunkSize;

// Built on the first call and then shared by the benchmarks, so its contents are not generated
// again per chunk.
const std::vector<std::uint8_t>& Chunk() {
    static const std::vector<std::uint8_t> chunk = [] {
        std::vector<std::uint8_t> bytes(chunkSize);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 31);
        return bytes;
    }();
    return chunk;
}

// Full size for each chunk but the last, which takes the remainder: 200,000,000 - 12,207 * 16,384
// = 512 bytes. The lengths therefore add up to exactly totalSize, which the size checks rely on.
std::size_t ChunkLength(std::size_t index) {
    return index + 1 < chunkCount ? chunkSize : totalSize - index * chunkSize;
}

// The process id keeps two runs at the same time from writing to one file.
std::filesystem::path TargetFile() {
    return std::filesystem::temp_directory_path() / ("halvo-bench-download-" + std::to_string(::getpid()));
}

// Call after the timing loop, when iterations() is final. The inverted rate comes out as time per
// chunk: an iteration of 122.08 ms shows as 10 us.
void PerChunk(benchmark::State& state) {
    state.counters["per_chunk"] = benchmark::Counter(
        static_cast<double>(chunkCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(totalSize) * state.iterations());
}

void BM_FileHandler(benchmark::State& state) {
    const auto path = TargetFile();
    for (auto _ : state) {
        // Chunks are appended, so a file left from the previous iteration would grow past
        // totalSize. The removal is part of the measured time.
        std::filesystem::remove(path);
        Halvo::Download::HalvoDownloadHandler handler(path, chunkSize);
        for (std::size_t i = 0; i < chunkCount; ++i)
            if (!handler.ReceiveData(Chunk().data(), ChunkLength(i)))
                state.SkipWithError("a chunk was refused");
        handler.CompleteContent();
    }
    // Sees the last iteration's file only, since each iteration removes the one before.
    if (std::filesystem::file_size(path) != totalSize)
        state.SkipWithError("the file is not whole");
    std::filesystem::remove(path);
    PerChunk(state);
}

void BM_PlainFileWrite(benchmark::State& state) {
    const auto path = TargetFile();
    for (auto _ : state) {
        std::filesystem::remove(path);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        // A short write counts as a failure too, and a failed open shows up here because writing
        // to descriptor -1 returns -1.
        for (std::size_t i = 0; i < chunkCount; ++i)
            if (::write(fd, Chunk().data(), ChunkLength(i)) != static_cast<ssize_t>(ChunkLength(i)))
                state.SkipWithError("a chunk was not written");
        ::close(fd);
    }
    std::filesystem::remove(path);
    PerChunk(state);
}

void BM_BufferHandler(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Net::DownloadHandlerBuffer handler;
        handler.ReceiveContentLengthHeader(totalSize);
        for (std::size_t i = 0; i < chunkCount; ++i)
            handler.ReceiveData(Chunk().data(), ChunkLength(i));
        handler.CompleteContent();
        if (handler.data().size() != totalSize)
            state.SkipWithError("the body is not whole");
        // Overwritten in each iteration, so the last one is reported; anything above 200 is memory
        // held beyond the body.
        state.counters["capacity_MB"] = static_cast<double>(handler.data().capacity()) / 1e6;
    }
    PerChunk(state);
}

void BM_ReservedBuffer(benchmark::State& state) {
    for (auto _ : state) {
        Runtime::Bytes body;
        body.reserve(totalSize);
        // The reserved capacity covers the sum of all chunk lengths, so no insert reallocates.
        for (std::size_t i = 0; i < chunkCount; ++i)
            body.insert(body.end(), Chunk().data(), Chunk().data() + ChunkLength(i));
        benchmark::DoNotOptimize(body.data());
        state.counters["capacity_MB"] = static_cast<double>(body.capacity()) / 1e6;
    }
    PerChunk(state);
}

} // namespace

BENCHMARK(BM_FileHandler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFileWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BufferHandler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReservedBuffer)->Unit(benchmark::kMillisecond);
