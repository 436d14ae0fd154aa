/*
 * Sends real requests to a local server to check how finished ones are classified and how a
 * cleanup ends the code waiting on them, then tests the download handlers, range formatting and
 * file hashing on their own. The network worker carries out the transfer, but waiting steps resume
 * only when the main-thread context is drained. A test must therefore drain before it looks at a
 * task's result, and must stop the worker before it expects files to stay unchanged.
 */
#include "services/download/DownloadRequestRunner.h"
#include "services/download/DownloadResponse.h"
#include "services/download/HalvoDownloadHandler.h"
#include "services/download/HalvoDownloadStringHandler.h"
#include "services/download/HttpRequestHeaderNames.h"
#include "services/download/Md5Helper.h"

#include "ContentServer.h"
#include "DownloadTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Halvo::Download;
using DownloadTest::ContentServer;

namespace {

using Halvo::Testing::ClosedPort;

class DownloadRequestTest : public testing::Test {
protected:
    // The main-thread context is shared by the whole process, so each test binds it to its own
    // thread and drops whatever an earlier test left queued.
    void SetUp() override {
        Engine::MainThreadContext::Main().BindToCurrentThread();
        Engine::MainThreadContext::Main().Clear();
        server.Put("ok.txt", "manifest text");
        server.SetRule("forbidden", {ContentServer::Mode::Status, 0, 403});
        // This body is not what the client sees: the status rule answers with "denied" instead.
        server.Put("forbidden", "x");
    }
    // The worker is stopped first so that it can queue nothing new; the drain then runs what it
    // had already posted.
    void TearDown() override {
        Engine::Net::NetworkWorker::Instance().Shutdown();
        Engine::MainThreadContext::Main().Drain();
    }

    // Runs a GET through a runner with a text handler and classifies it.
    DownloadResponse<std::string> Fetch(const std::string& url) {
        auto request = std::make_unique<Engine::Net::WebRequest>("GET", url);
        request->SetDownloadHandler(std::make_unique<HalvoDownloadStringHandler>(1024));
        // The runner takes over the request and with it the handler, which is why both are reached
        // through the runner from here on.
        DownloadRequestRunner runner(std::move(request));
        const auto run = runner.Run();
        EXPECT_TRUE(DownloadTest::DrainUntilDone(run)) << url;
        // Rethrows an error the run ended with, so it cannot pass unnoticed as an empty response.
        run.GetResult();
        // The cast relies on the handler type set a few lines above; the two have to change
        // together.
        const auto* handler = static_cast<HalvoDownloadStringHandler*>(runner.request().downloadHandler());
        return DownloadResponse<std::string>(handler->responseString(), runner.request());
    }

    // Declared before the server and so destroyed after it, which keeps the capture active while
    // the server shuts down.
    Runtime::LogCapture quiet;
    ContentServer server;
};

} // namespace

TEST_F(DownloadRequestTest, ResponsesClassifyTheFinishedRequest) {
    // Stays in scope for the whole loop, as one case connects to its port and expects no HTTP
    // answer at all, hence code 0.
    ClosedPort closed;
    struct Case {
        std::string url;
        DownloadResponseStatus status;
        std::int64_t code;
        std::string value;
    } cases[] = {
        {server.baseUrl() + "/ok.txt", DownloadResponseStatus::Ok, 200, "manifest text"},
        {server.baseUrl() + "/forbidden", DownloadResponseStatus::HttpError, 403, "denied"},
        {server.baseUrl() + "/missing", DownloadResponseStatus::HttpError, 404, "not found"},
        {"http://127.0.0.1:" + std::to_string(closed.port()) + "/x", DownloadResponseStatus::NetworkError, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto response = Fetch(c.url);
        EXPECT_EQ(response.status(), c.status);
        EXPECT_EQ(response.responseCode(), c.code);
        EXPECT_EQ(response.value(), c.value);
        // The error text is empty exactly when the status is Ok, and an HTTP error has one besides
        // the body in value().
        EXPECT_EQ(response.error().empty(), c.status == DownloadResponseStatus::Ok);

        // Proxy swaps only the value, here text for a number, and carries the status, code and
        // error over.
        const auto proxied = response.Proxy(42);
        EXPECT_EQ(proxied.value(), 42);
        EXPECT_EQ(proxied.status(), response.status());
        EXPECT_EQ(proxied.responseCode(), response.responseCode());
        EXPECT_EQ(proxied.error(), response.error());
    }
}

// Cleanup fails the pending run, and the error passes through the step to the update awaiting it,
// but only on the next drain and not inside the Cleanup call.
TEST_F(DownloadRequestTest, CleanupStopsTheRequestAndEndsEveryStepWaitingOnItWithAnError) {
    server.Put("big", DownloadTest::MakeBytes(4 << 20, 1));
    // 1 << 20 is 1 MiB of the 4 MiB file, so the transfer cannot finish normally.
    server.SetRule("big", {ContentServer::Mode::AbortAfter, 1 << 20});
    Engine::TestDataRoot root;
    const auto file = root.path() / "big.download";
    auto request = std::make_unique<Engine::Net::WebRequest>("GET", server.baseUrl() + "/big");
    request->SetDownloadHandler(std::make_unique<HalvoDownloadHandler>(file, 1024));
    auto runner = std::make_unique<DownloadRequestRunner>(std::move(request));
    // A step of an update waiting on the request, and the update waiting on that step.
    bool stepResumed = false;
    // The runner and the flag are parameters, not captures: the lambda object is gone after this
    // statement while the coroutine is still suspended, and captures would go with it.
    auto step = [](DownloadRequestRunner& waited, bool& resumed) -> Engine::Task<> {
        co_await waited.Run();
        resumed = true;
    }(*runner, stepResumed);
    auto update = [](Engine::Task<> waited) -> Engine::Task<int> {
        co_await waited;
        co_return 1;
    }(step);

    runner->Cleanup();
    EXPECT_FALSE(update.IsCompleted()) << "the owner calling Cleanup is not re-entered by the steps";
    // With the worker stopped, the file size read next is final, so any later growth would have to
    // come from the drain.
    Engine::Net::NetworkWorker::Instance().Shutdown();
    // The file may not exist yet if the request was stopped before its first chunk, so that counts
    // as 0.
    const auto written = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
    Engine::MainThreadContext::Main().Drain();
    ASSERT_TRUE(update.IsCompleted()) << "no step is left waiting for ever";
    EXPECT_TRUE(update.IsFaulted());
    EXPECT_THROW(update.GetResult(), DownloadCleanedUp);
    EXPECT_FALSE(stepResumed) << "the step ends with the error, not as if the request had finished";
    EXPECT_EQ(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0, written)
        << "nothing is written once cleaned up";

    // The steps end even when the runner goes with its owner before the next frame.
    auto second = std::make_unique<DownloadRequestRunner>(
        std::make_unique<Engine::Net::WebRequest>("GET", server.baseUrl() + "/ok.txt"));
    auto run = second->Run();
    second->Cleanup();
    // The task outlives the runner, so the error that ends it must not depend on the runner still
    // being there when the context is drained.
    second.reset();
    Engine::MainThreadContext::Main().Drain();
    EXPECT_TRUE(run.IsFaulted());
}

TEST(HalvoDownloadHandlerTest, AppendsEveryChunkToTheFileAndCountsIt) {
    Engine::TestDataRoot root;
    const auto path = root.path() / "a.download";
    std::vector<std::int64_t> counted;
    {
        // The inner scope ends the first handler and its subscription before a second handler
        // opens the same file.
        HalvoDownloadHandler handler(path, 1024);
        auto subscription = handler.bytesLoaded.SubscribeScoped([&](std::int64_t count) { counted.push_back(count); });
        const std::uint8_t first[] = {'a', 'b', 'c'};
        EXPECT_TRUE(handler.ReceiveData(first, 3));
        EXPECT_FALSE(handler.ReceiveData(first, 0)) << "an empty chunk is refused";
        EXPECT_FALSE(handler.ReceiveData(nullptr, 3));
    }
    // A second handler on the same file continues it, as a resumed download does.
    HalvoDownloadHandler resumed(path, 1024);
    const std::uint8_t second[] = {'d', 'e'};
    EXPECT_TRUE(resumed.ReceiveData(second, 2));
    EXPECT_EQ(Runtime::AtomicFile::ReadAll(path), "abcde");
    // Only the accepted chunk was counted. The two refused ones were not, and the second handler
    // has its own bytesLoaded without a subscriber.
    EXPECT_EQ(counted, std::vector<std::int64_t>{3});
    EXPECT_EQ(resumed.bufferCapacity(), 1024u);
}

TEST(HalvoDownloadHandlerTest, AChunkThatCannotBeWrittenIsRefusedAndLogged) {
    Engine::TestDataRoot root;
    Runtime::LogCapture log;
    // Creating the handler succeeds although the folder is missing; the failure appears when the
    // first chunk arrives, as false plus one logged error.
    HalvoDownloadHandler handler(root.path() / "no such folder" / "a.download", 1024);
    const std::uint8_t data[] = {1};
    EXPECT_FALSE(handler.ReceiveData(data, 1));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

// The key _versions is split across the two chunks and a UTF-8 byte order mark leads the text. The
// result must join the pieces and leave the mark out, since it is not part of the JSON.
TEST(HalvoDownloadStringHandlerTest, CollectsTheTextUntilTheContentIsComplete) {
    HalvoDownloadStringHandler handler(1024);
    const std::string bom = "\xEF\xBB\xBF";
    const std::string part1 = bom + "{\"_ver";
    const std::string part2 = "sions\":[]}";
    handler.ReceiveContentLengthHeader(part1.size() + part2.size());
    EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const std::uint8_t*>(part1.data()), part1.size()));
    // An empty chunk is refused but does no harm: the next one is still appended in the right
    // place.
    EXPECT_FALSE(handler.ReceiveData(reinterpret_cast<const std::uint8_t*>(part2.data()), 0));
    EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const std::uint8_t*>(part2.data()), part2.size()));
    EXPECT_EQ(handler.responseString(), "") << "empty until complete";
    handler.CompleteContent();
    EXPECT_EQ(handler.responseString(), "{\"_versions\":[]}");
}

TEST(HttpRequestHeaderNamesTest, FormatsByteRanges) {
    EXPECT_EQ(HttpRequestHeaderNames::FormatRange(Halvo::Core::RangeInteger(0, 999)), "bytes=0-999");
    // Both numbers are beyond 32 bits, so the formatter must keep 64-bit offsets for large files.
    EXPECT_EQ(HttpRequestHeaderNames::FormatRange(3000000000LL, 4999999999LL), "bytes=3000000000-4999999999");
}

TEST(Md5HelperTest, HashesWholeFilesAsBase64) {
    Engine::TestDataRoot root;
    const auto empty = root.path() / "empty";
    std::ofstream(empty).close();
    // An empty file has a real hash, that of zero bytes. MD5 gives 16 bytes, which base64 writes
    // as 24 characters with two of padding.
    EXPECT_EQ(Md5Helper::GetFileHash(empty), "1B2M2Y8AsgTpgAmY7PhCfg==");
    const auto big = root.path() / "big";
    const auto bytes = DownloadTest::MakeBytes(300000, 2);
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(big, bytes));
    // Hashing the file must give the same result as hashing its 300000 bytes in memory.
    EXPECT_EQ(Md5Helper::GetFileHash(big), Runtime::Md5::HashBase64(bytes));

    Runtime::LogCapture log;
    // A missing file yields no value, which keeps it distinct from an empty one.
    EXPECT_EQ(Md5Helper::GetFileHash(root.path() / "missing"), std::nullopt);
}
