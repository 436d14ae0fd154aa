/*
 * Runs web requests against an in-process HTTP server and checks results, headers, bodies and the
 * thread on which things happen. Most tests send a request and drain the main-thread queue until
 * it is done, because completion is published only by a drain. A recording handler notes what the
 * network worker delivers in a shared record that outlives the handler. The fixture binds the
 * queue to the test thread and shuts the worker down after each test.
 */
#include "platform/net/WebRequest.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/net/NetworkWorker.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <string>
#include <thread>

using Engine::MainThreadContext;
using Engine::Net::WebRequest;
using Result = Engine::Net::WebRequest::Result;

namespace {

using Reply = Halvo::Testing::HttpServer::Reply;

// Requests finish on the network worker.
bool DrainUntil(const std::function<bool()>& condition) {
    return Halvo::Testing::DrainUntil(condition, Halvo::Testing::ForWorker());
}

// 64 KiB that differ by position.
const Runtime::Bytes& Blob() {
    static const Runtime::Bytes blob = [] {
        Runtime::Bytes bytes(64 * 1024);
        // The i / 256 term shifts each block of 256 by one, so byte 256 is 1 where byte 0 is 0,
        // and a range served from the wrong block is noticed.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
        return bytes;
    }();
    return blob;
}

// What a streaming handler saw; shared so a test can read it after the request (and handler) are gone.
struct Record {
    // The plain values are atomic because the worker writes them while the test thread may be
    // reading.
    std::atomic<int> chunks{0};
    std::atomic<std::size_t> largestChunk{0};
    std::atomic<int> completions{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> ranOnFrameThread{false};
    // Stays at -1 until a length is announced, since 0 would be a valid length.
    std::atomic<std::int64_t> contentLength{-1};
    std::mutex mutex;
    std::condition_variable chunkArrived;
    // Appended to under the mutex. The test that reads it does so without the lock, but only after
    // its request is done.
    Runtime::Bytes bytes;

    // True once the worker has delivered a chunk (waits up to the hand-over limit).
    bool AwaitChunk() {
        // The count goes up before the bytes are stored, so a true result promises that a chunk
        // has arrived, not that its bytes are already in the record.
        std::unique_lock lock(mutex);
        return chunkArrived.wait_for(lock, Halvo::Testing::HandOverLimit, [this] { return chunks > 0; });
    }
};

class RecordingHandler : public Engine::Net::DownloadHandlerScript {
public:
    // The 1024 passed to the base class is the largest chunk the range test accepts. Chunks are
    // counted from 1, so the default of 0 never refuses one.
    RecordingHandler(std::shared_ptr<Record> record, int refuseAtChunk = 0)
        : DownloadHandlerScript(1024)
        , _record(std::move(record))
        , _refuseAtChunk(refuseAtChunk) {}
    // The worker may drop the handler after its last hand-over; posting tells a drain that waits on the worker.
    ~RecordingHandler() override {
        // Set before the post, so that a drain woken by the post already finds the flag true.
        _record->destroyed = true;
        MainThreadContext::Main().Post([] {});
    }

    bool ReceiveData(const std::uint8_t* data, std::size_t length) override {
        Note();
        const int chunk = ++_record->chunks;
        if (length > _record->largestChunk)
            _record->largestChunk = length;
        {
            // Taking the mutex between the count and the notify matters: a waiter in AwaitChunk
            // either sees the new count or is already waiting when the notify comes. Without it
            // the wake-up could be missed.
            std::lock_guard lock(_record->mutex);
            _record->bytes.insert(_record->bytes.end(), data, data + length);
        }
        _record->chunkArrived.notify_all();
        // The refused chunk has been counted and stored by this point, so refusing chunk 2 leaves
        // a count of 2.
        return chunk != _refuseAtChunk;
    }
    void ReceiveContentLengthHeader(std::uint64_t length) override {
        Note();
        _record->contentLength = static_cast<std::int64_t>(length);
    }
    void CompleteContent() override {
        Note();
        ++_record->completions;
    }

private:
    // Called by each of the three overrides. The flag is never cleared, so a single call on the
    // frame thread is enough to show.
    void Note() {
        if (MainThreadContext::Main().IsMainThread())
            _record->ranOnFrameThread = true;
    }
    std::shared_ptr<Record> _record;
    int _refuseAtChunk;
};

// The server answers:
//   /text    UTF-8 text               /bytes    the bytes 0..255
//   /echo    the body back, with the request's Content-Type and SOAPAction in X-Content-Type and X-SOAPAction
//   /date    a fixed Date header      /blob     Blob(), ranges honoured      /status/N   status N, "denied N"
//   /stall   held before anything is sent      /stream   the first 4 KiB of Blob(), then held
class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() {
        const std::string blob(Blob().begin(), Blob().end());
        std::string bytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        // The literal is split so that the "e" is not taken as a further digit of the hex escape
        // before it.
        server.Route("/text", Reply{.body = "Gr\xC3\xBC\xC3\x9F"
                                            "e, world",
                                    .contentType = "text/plain; charset=utf-8"});
        server.Route("/bytes", Reply{.body = bytes, .contentType = "application/octet-stream"});
        server.Route("/echo", [](const Halvo::Testing::HttpServer::Request& request) {
            return Reply{.body = request.body,
                         .contentType = "application/octet-stream",
                         .headers = {{"X-Content-Type", request.Header("Content-Type")},
                                     {"X-SOAPAction", request.Header("SOAPAction")}}};
        });
        server.Route("/date", Reply{.body = "ok", .headers = {{"Date", "Mon, 01 Jan 2024 10:00:00 GMT"}}});
        server.Route("/blob", Reply{.body = blob, .contentType = "application/octet-stream"});
        server.Route("/status/*", [](const Halvo::Testing::HttpServer::Request& request) {
            // Cuts off the prefix, so "/status/403" gives "403", which serves both as the status
            // and as part of the body.
            const std::string code = request.path.substr(std::string("/status/").size());
            return Reply{.status = std::stoi(code), .body = "denied " + code};
        });
        // Holding after 0 bytes keeps back the whole answer, so the client sees nothing until the
        // release. The next route lets 4096 bytes out first, so a client can be caught in the
        // middle of a body.
        server.Route("/stall", Reply{.body = "late", .holdAfter = 0});
        server.Route("/stream", Reply{.body = blob, .contentType = "application/octet-stream", .holdAfter = 4096});
    }
    void SetUp() override {
        MainThreadContext::Main().BindToCurrentThread();
        // Drops tasks left over from an earlier test, so they cannot run in this one's drains.
        MainThreadContext::Main().Clear();
    }
    void TearDown() override {
        // Shutting down first lets the drain run whatever the worker still posts, so nothing
        // reaches the next test.
        Engine::Net::NetworkWorker::Instance().Shutdown();
        MainThreadContext::Main().Drain();
    }

    // Sends and waits until the request is done. A timeout fails the test but only leaves this
    // helper, so the caller still goes on to its own checks.
    static void Run(WebRequest& request) {
        request.SendWebRequest();
        ASSERT_TRUE(DrainUntil([&] { return request.isDone(); })) << request.url();
    }

    // A fixture member, so it is destroyed after TearDown has shut the worker down, and no request
    // outlives the server it talks to.
    Halvo::Testing::HttpServer server;
};

TEST_F(WebRequestTest, GetCollectsTextAndBytes) {
    Runtime::Bytes allBytes(256);
    for (int i = 0; i < 256; ++i)
        allBytes[i] = static_cast<std::uint8_t>(i);
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e, world";
    struct Case {
        const char* path;
        Runtime::Bytes body;
        const char* contentType;
    } cases[] = {
        {"/text", Runtime::Bytes(text.begin(), text.end()), "text/plain; charset=utf-8"},
        {"/bytes", allBytes, "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(server.Url(c.path));
        Run(*request);
        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_TRUE(request->error().empty());
        EXPECT_FALSE(request->isNetworkError() || request->isHttpError());
        EXPECT_EQ(request->data(), c.body);
        EXPECT_EQ(request->downloadedBytes(), c.body.size());
        EXPECT_EQ(request->downloadProgress(), 1.0);
        // The odd spelling checks that header names are looked up without regard to case.
        EXPECT_EQ(request->GetResponseHeader("content-TYPE"), c.contentType);
    }
    auto request = WebRequest::Get(server.Url("/text"));
    Run(*request);
    // Checked apart from the table because the other body, the bytes 0 to 255, is not valid text.
    EXPECT_EQ(request->text(), text);
}

TEST_F(WebRequestTest, PostSendsBodyAndCustomHeaders) {
    const std::string envelope = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope/>";
    // Starts with a zero byte and has another inside, so a body handled as a C string would arrive
    // empty.
    const Runtime::Bytes binary{0x00, 0xFF, 0x10, 0x00, 0x7F};
    // The quotes belong to the header value and must come back unchanged.
    const std::string action = "\"urn:support#addComments\"";
    struct Case {
        std::unique_ptr<WebRequest> request;
        Runtime::Bytes expected;
        const char* contentType;
    } cases[] = {
        {WebRequest::Post(server.Url("/echo"), envelope, "text/xml; charset=utf-8"),
         Runtime::Bytes(envelope.begin(), envelope.end()), "text/xml; charset=utf-8"},
        {WebRequest::Post(server.Url("/echo"), binary, "application/octet-stream"), binary, "application/octet-stream"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.contentType);
        // Headers have to be set before sending; afterwards the call throws, as the misuse test
        // checks.
        c.request->SetRequestHeader("SOAPAction", action);
        Run(*c.request);
        EXPECT_EQ(c.request->result(), Result::Success);
        EXPECT_EQ(c.request->data(), c.expected);
        EXPECT_EQ(c.request->GetResponseHeader("X-SOAPAction"), action);
        EXPECT_EQ(c.request->GetResponseHeader("X-Content-Type"), c.contentType);
        EXPECT_EQ(c.request->uploadProgress(), 1.0);
    }
}

TEST_F(WebRequestTest, HeadReadsHeadersWithoutBody) {
    auto request = WebRequest::Head(server.Url("/date?ticks=-12345"));
    request->SetTimeout(5);
    Run(*request);
    EXPECT_EQ(request->result(), Result::Success);
    // The comparison is with a list of one value, so it also shows that the server saw the query
    // exactly once.
    EXPECT_EQ(server.ParamValues("/date", "ticks"), std::vector<std::string>{"-12345"});
    EXPECT_EQ(request->GetResponseHeader("Date"), "Mon, 01 Jan 2024 10:00:00 GMT");
    // A missing header is reported as no value, which keeps it apart from a header that is present
    // but empty.
    EXPECT_EQ(request->GetResponseHeader("Missing"), std::nullopt);
    EXPECT_EQ(request->downloadedBytes(), 0u);
    // A HEAD request is created without a download handler, as there is no body to collect.
    EXPECT_EQ(request->downloadHandler(), nullptr);
    const auto& headers = request->GetResponseHeaders();
    // Looks for the exact name and value pair in the full list, where the lookup by name above
    // would not show how the header is stored.
    const auto date =
        std::find(headers.begin(), headers.end(), Engine::Net::HttpHeader{"Date", "Mon, 01 Jan 2024 10:00:00 GMT"});
    EXPECT_NE(date, headers.end());
}

TEST_F(WebRequestTest, RangedDownloadStreamsChunksOnTheWorker) {
    auto record = std::make_shared<Record>();
    auto request = std::make_unique<WebRequest>("GET", server.Url("/blob"));
    request->SetRequestHeader("Range", "bytes=5-");
    request->SetDownloadHandler(std::make_unique<RecordingHandler>(record));
    Run(*request);
    const auto& blob = Blob();
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 206);
    // The range starts at byte 5, so 65531 of the 65536 bytes are expected, the first of them 35
    // (5 * 7).
    EXPECT_EQ(record->bytes, Runtime::Bytes(blob.begin() + 5, blob.end()));
    EXPECT_EQ(record->contentLength, static_cast<std::int64_t>(blob.size() - 5));
    // With at most 1024 bytes in a chunk the body needs 64 or more; the test only asks for more
    // than one, to show that it was streamed.
    EXPECT_GT(record->chunks, 1);
    EXPECT_LE(record->largestChunk, 1024u);
    EXPECT_EQ(record->completions, 1);
    EXPECT_FALSE(record->ranOnFrameThread);
}

TEST_F(WebRequestTest, HandlerRefusingDataStopsTheTransfer) {
    auto record = std::make_shared<Record>();
    auto request = std::make_unique<WebRequest>("GET", server.Url("/blob"));
    // The handler takes the first chunk and refuses the second. The blob is far larger than two
    // chunks, so the transfer is still under way at that point.
    request->SetDownloadHandler(std::make_unique<RecordingHandler>(record, 2));
    Run(*request);
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    // A refusal by the handler counts as a network error, although the server answered normally.
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    EXPECT_FALSE(request->error().empty());
    // Nothing may be delivered after the refusal, and the handler must not be told that the
    // content is complete.
    EXPECT_EQ(record->chunks, 2);
    EXPECT_EQ(record->completions, 0);
}

TEST_F(WebRequestTest, HttpErrorStatusKeepsCodeAndBody) {
    for (const int code : {403, 500}) {
        SCOPED_TRACE(code);
        auto request = WebRequest::Get(server.Url("/status/" + std::to_string(code)));
        Run(*request);
        EXPECT_EQ(request->result(), Result::ProtocolError);
        EXPECT_EQ(request->responseCode(), code);
        EXPECT_TRUE(request->isHttpError());
        EXPECT_FALSE(request->isNetworkError());
        EXPECT_NE(request->error().find(std::to_string(code)), std::string::npos) << request->error();
        // The body of an error answer stays readable, so a caller can show what the server said.
        EXPECT_EQ(request->text(), "denied " + std::to_string(code));
    }
}

TEST_F(WebRequestTest, UnreachableOrSilentServerIsConnectionError) {
    const Halvo::Testing::ClosedPort closed;
    const auto closedUrl = closed.Url("/");

    struct Case {
        std::string url;
        int timeout;
        // The first letter is left out so that both "Connect" and "connect" match.
        const char* errorPart;
    } cases[] = {{closedUrl, 0, "onnect"}, {server.Url("/stall"), 1, "timed out"}};
    // The second case reaches a server that accepts the request but sends nothing, so the timeout
    // of one second is what ends it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(c.timeout);
        Run(*request);
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_FALSE(request->isHttpError());
        // No status line was received in either case, so the code stays 0.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
    }
}

TEST_F(WebRequestTest, CompletionIsPublishedOnlyByADrain) {
    auto request = WebRequest::Get(server.Url("/text"));
    // Needs no lock, because both the event and the callback run inside the drain on this thread.
    std::vector<std::string> calls;
    std::thread::id raisedOn;
    auto subscription = request->completed.SubscribeScoped([&](WebRequest& done) {
        calls.push_back(done.isDone() ? "event after done" : "event before done");
        raisedOn = std::this_thread::get_id();
    });
    request->SendWebRequest([&](WebRequest&) { calls.push_back("callback"); });
    // Waits until the worker has handed its result over, without draining. The checks that follow
    // therefore see a transfer that has finished but is not yet published.
    ASSERT_TRUE(Halvo::Testing::AwaitHandOver());
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), Result::InProgress);
    EXPECT_TRUE(calls.empty());
    MainThreadContext::Main().Drain();
    // The order is part of the contract: the request is marked done, then the event is raised,
    // then the callback passed to the send runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"event after done", "callback"}));
    EXPECT_EQ(raisedOn, std::this_thread::get_id());
}

TEST_F(WebRequestTest, AbortCompletesAsConnectionError) {
    auto request = WebRequest::Get(server.Url("/stall"));
    int raised = 0;
    auto subscription = request->completed.SubscribeScoped([&](WebRequest&) { ++raised; });
    request->SendWebRequest();
    // Makes sure the abort hits a request that is already at the server, not one that has yet to
    // start.
    ASSERT_TRUE(server.WaitForHeld(1));
    request->Abort();
    ASSERT_TRUE(DrainUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    // An abort still raises the completion event, and only once.
    EXPECT_EQ(raised, 1);
}

TEST_F(WebRequestTest, DestroyingARunningRequestStopsItsHandlerAtOnce) {
    auto record = std::make_shared<Record>();
    bool raised = false;
    {
        auto request = WebRequest::Get(server.Url("/stream"));
        request->SetDownloadHandler(std::make_unique<RecordingHandler>(record));
        auto subscription = request->completed.SubscribeScoped([&](WebRequest&) { raised = true; });
        request->SendWebRequest([&](WebRequest&) { raised = true; });
        // Together the two waits fix the state in which the request is destroyed: the server is
        // holding back the rest of the body and the handler has received at least one chunk.
        ASSERT_TRUE(server.WaitForHeld(1));
        ASSERT_TRUE(record->AwaitChunk());
    }
    // Read straight after the destruction, as the mark against which any later delivery would
    // show.
    const int chunksAtDestruction = record->chunks;
    // Lets the server send the remaining 61440 bytes, none of which may reach the handler.
    server.ReleaseHeld();
    // The handler may be dropped a little later by the worker. The shared record stays valid, so
    // its flag can be polled here.
    ASSERT_TRUE(DrainUntil([&] { return record->destroyed.load(); }));
    // Runs whatever is still queued before the flag is checked, so a late event or callback would
    // be seen.
    MainThreadContext::Main().Drain();
    EXPECT_EQ(record->chunks, chunksAtDestruction);
    EXPECT_EQ(record->completions, 0);
    EXPECT_FALSE(raised);
}

TEST_F(WebRequestTest, RequestsRunConcurrently) {
    auto first = WebRequest::Get(server.Url("/stall"));
    auto second = WebRequest::Get(server.Url("/stall"));
    first->SendWebRequest();
    second->SendWebRequest();
    // Neither request is answered before the release, so a client that ran them one after the
    // other would never get the second one here.
    ASSERT_TRUE(server.WaitForHeld(2)) << "both requests must reach the server before either is answered";
    server.ReleaseHeld();
    ASSERT_TRUE(DrainUntil([&] { return first->isDone() && second->isDone(); }));
    EXPECT_EQ(first->text(), "late");
    EXPECT_EQ(second->text(), "late");
}

TEST_F(WebRequestTest, MisuseIsAProgrammingError) {
    auto request = WebRequest::Get(server.Url("/text"));
    // Covers a line break in the name, CRLF and a lone LF in the value, an empty name and a colon
    // inside the name.
    const std::pair<std::string, std::string> badHeaders[] = {
        {"X-Bad\r\nInjected", "1"}, {"X-Bad", "1\r\nInjected: 2"}, {"X-Bad", "1\n"}, {"", "1"}, {"X:Bad", "1"}};
    for (const auto& [name, value] : badHeaders)
        EXPECT_THROW(request->SetRequestHeader(name, value), std::invalid_argument);
    EXPECT_THROW(request->SetTimeout(-1), std::invalid_argument);
    request->SendWebRequest();
    // No drain has run since the first send, so the request cannot be done yet, however fast the
    // server was.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), std::logic_error);
    // The rejected calls must not disturb the running request, which still has to finish.
    ASSERT_TRUE(DrainUntil([&] { return request->isDone(); }));
}

} // namespace
