/*
 * Checks loading of text and bytes from a plain path and from a URL, in the callback form and in
 * the task form. A plain path is finished before the call returns, while a URL needs the frame
 * thread to be drained before its callback or task completes. Failures arrive as an empty optional
 * plus one logged error, so the tests watch the captured log as well as the result. Local HTTP
 * servers supply the replies, including the failing ones.
 */
#include "core/utils/StreamingAssetsHelper.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Halvo::Core {
namespace {

using Halvo::Testing::DrainUntil;
using Halvo::Testing::ForWorker;

class StreamingAssetsHelperTest : public testing::Test {
protected:
    // Makes the test's own thread the main thread before any load starts, so URL completions can
    // be run by draining here.
    void SetUp() override { Engine::MainThreadContext::Main().BindToCurrentThread(); }

    // Writes the bytes under the streaming assets folder and returns the full path, which the
    // loaders accept as a plain path. The bytes are stored as given, so a test can put a
    // byte-order mark in front.
    std::string WriteAsset(const std::string& name, std::string_view bytes) {
        const auto path = Engine::Application::streamingAssetsPath() / name;
        EXPECT_TRUE(Runtime::AtomicFile::WriteAll(path, bytes));
        return path.string();
    }

    // Loads the text and, for a URL, drains the frame thread until the callback has run.
    std::optional<std::string> LoadText(const std::string& path) {
        bool done = false;
        std::optional<std::string> text;
        StreamingAssetsHelper::LoadText(path, [&](std::optional<std::string> loaded) {
            text = std::move(loaded);
            done = true;
        });
        // For a plain path the callback has already run and the condition holds at once. For a URL
        // this waits up to the worker time limit, and running out of time is reported as a
        // failure.
        EXPECT_TRUE(DrainUntil([&] { return done; }, ForWorker()));
        return text;
    }

    Engine::TestDataRoot root;
    Runtime::LogCapture log;
};

TEST_F(StreamingAssetsHelperTest, PlainPathIsReadBeforeReturning) {
    // Three mark bytes and five letters make 8 bytes on disk. The text form drops the mark and
    // gives "hello", the byte form keeps all 8.
    const auto path = WriteAsset("settings.txt", "\xEF\xBB\xBFhello");
    std::optional<std::string> text;
    StreamingAssetsHelper::LoadText(path, [&](std::optional<std::string> loaded) { text = std::move(loaded); });
    EXPECT_EQ(text, "hello"); // the byte-order mark is dropped

    std::optional<Runtime::Bytes> bytes;
    StreamingAssetsHelper::LoadBytes(path, [&](std::optional<Runtime::Bytes> loaded) { bytes = std::move(loaded); });
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 8u); // as they stand, mark included
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StreamingAssetsHelperTest, MissingFileGivesNothingAndIsLoggedOnce) {
    // The flag proves that the callback ran; without it, the check inside the callback would pass
    // unnoticed if it were never called.
    bool called = false;
    StreamingAssetsHelper::LoadText((Engine::Application::streamingAssetsPath() / "absent.txt").string(),
                                    [&](std::optional<std::string> loaded) {
                                        called = true;
                                        EXPECT_FALSE(loaded);
                                    });
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("absent.txt"));
}

TEST_F(StreamingAssetsHelperTest, UrlIsFetchedOnALaterDrain) {
    Halvo::Testing::HttpServer server;
    server.Route("/settings.txt", Halvo::Testing::HttpServer::Reply{.body = "from the package"});
    bool done = false;
    StreamingAssetsHelper::LoadText(server.Url("/settings.txt"), [&](std::optional<std::string> loaded) {
        EXPECT_EQ(loaded, "from the package");
        done = true;
    });
    // Nothing has been drained yet, so the callback must not have run, however fast the server
    // answered.
    EXPECT_FALSE(done);
    EXPECT_TRUE(DrainUntil([&] { return done; }, ForWorker()));

    std::optional<Runtime::Bytes> bytes;
    StreamingAssetsHelper::LoadBytes(server.Url("/settings.txt"),
                                     [&](std::optional<Runtime::Bytes> loaded) { bytes = std::move(loaded); });
    EXPECT_TRUE(DrainUntil([&] { return bytes.has_value(); }, ForWorker()));
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "from the package");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StreamingAssetsHelperTest, FailedRequestsGiveNothing) {
    Halvo::Testing::HttpServer server;
    // The reply has a body on purpose: the text of an error page must not be handed over as if it
    // were the asset.
    server.Route("/denied", ::Halvo::Testing::HttpServer::Reply{.status = 403, .body = "error page"});
    const Halvo::Testing::ClosedPort closed;
    // Three ways to fail: a refusing status, a path with no route, and a port where nothing
    // listens.
    const std::string urls[] = {
        server.Url("/denied"),
        server.Url("/absent"),
        closed.Url("/settings.txt"),
    };
    for (const auto& url : urls) {
        // Cleared for each URL, so the count below means one error per failed request and not a
        // running total.
        log.Clear();
        EXPECT_EQ(LoadText(url), std::nullopt) << url;
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u) << url;
    }
}

TEST_F(StreamingAssetsHelperTest, TaskFormCompletesAtOnceForAPlainPath) {
    const auto path = WriteAsset("settings.txt", "\xEF\xBB\xBFhello");
    const Engine::Task<std::optional<std::string>> text = StreamingAssetsHelper::LoadText(path);
    // Checked before GetResult and without any drain, which shows that the plain path finished
    // inside the call.
    ASSERT_TRUE(text.IsCompletedSuccessfully());
    EXPECT_EQ(text.GetResult(), "hello");

    const auto bytes = StreamingAssetsHelper::LoadBytes(path);
    ASSERT_TRUE(bytes.IsCompletedSuccessfully());
    EXPECT_EQ(bytes.GetResult()->size(), 8u);

    // A missing file still completes successfully; the failure shows in the empty result and the
    // logged error.
    const auto missing = StreamingAssetsHelper::LoadText(path + ".absent");
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(missing.GetResult(), std::nullopt);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

// What a caller writes: await the load, then use the text.
Engine::Task<std::size_t> LengthOf(std::string url) {
    // For a URL the coroutine suspends here and resumes during a later drain. The url parameter is
    // taken by value, so the coroutine owns its copy while suspended.
    const std::optional<std::string> text = co_await StreamingAssetsHelper::LoadText(url);
    // A failed load counts as length 0, the same as an empty text.
    co_return text ? text->size() : 0;
}

TEST_F(StreamingAssetsHelperTest, TaskFormOfAUrlCompletesOnTheFrameThread) {
    Halvo::Testing::HttpServer server;
    server.Route("/settings.txt", Halvo::Testing::HttpServer::Reply{.body = "from the package"});
    const Engine::Task<std::size_t> length = LengthOf(server.Url("/settings.txt"));
    EXPECT_FALSE(length.IsCompleted());
    ASSERT_TRUE(DrainUntil([&] { return length.IsCompleted(); }, ForWorker()));
    // "from the package" has 16 characters.
    EXPECT_EQ(length.GetResult(), 16u);

    const auto failed = StreamingAssetsHelper::LoadBytes(server.Url("/absent"));
    ASSERT_TRUE(DrainUntil([&] { return failed.IsCompleted(); }, ForWorker()));
    EXPECT_EQ(failed.GetResult(), std::nullopt); // a result, not a fault
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

TEST_F(StreamingAssetsHelperTest, EmptyCallbackIsAProgrammingError) {
    // Thrown from the call itself, before any result could be delivered.
    EXPECT_THROW(StreamingAssetsHelper::LoadText("a.txt", {}), std::invalid_argument);
}

} // namespace
} // namespace Halvo::Core
