#pragma once

#include "platform/net/DownloadHandler.h"
#include "platform/runtime/Bytes.h"
#include "platform/runtime/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Net {

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

// One HTTP(S) request, used from the frame thread. SendWebRequest hands the transfer to the network worker; the
// outcome is published on the frame thread by a callback posted to Engine::MainThreadContext::Main(), which sets
// isDone, raises `completed` and then calls the optional callback, so game code never sees a half-finished request.
// Results are valid once isDone. The download handler runs on the worker (see DownloadHandler).
// Destroying or disposing a running request aborts it without raising `completed`.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    using Callback = std::function<void(WebRequest&)>;

    // Get and Post collect the body in a DownloadHandlerBuffer; Head and the general constructor have no handler
    // (a body is then discarded).
    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::string_view text, std::string contentType);
    static std::unique_ptr<WebRequest> Post(std::string url, Runtime::Bytes body, std::string contentType);
    static std::unique_ptr<WebRequest> Head(std::string url);

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before sending. A name or value holding CR or LF, or an empty name or one with ':', throws
    // std::invalid_argument. Setting a header twice keeps the last value.
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Whole-transfer time-out in seconds; 0 (the default) waits forever. Running out is a ConnectionError.
    void SetTimeout(int seconds);
    int timeout() const { return _timeout; }
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    // The handler; read its state only once the request is done.
    DownloadHandler* downloadHandler() const;
    // The DownloadHandlerBuffer's text or bytes; empty without one.
    std::string text() const;
    Runtime::Bytes data() const;

    // Starts the transfer; once per request (a second call throws std::logic_error).
    void SendWebRequest(Callback onCompleted = {});
    // Stops a running transfer: it completes (on a later drain) as a ConnectionError "Request aborted".
    void Abort();
    // Aborts when running, drops the completion event and callback, and stops all handler callbacks before
    // returning. The results already published stay readable.
    void Dispose();

    const std::string& method() const { return _method; }
    const std::string& url() const { return _url; }
    bool isDone() const { return _done; }
    Result result() const { return _result; }
    long responseCode() const { return _responseCode; }
    // Empty on success; the status line for a ProtocolError; the transport's message otherwise.
    const std::string& error() const { return _error; }
    // A transfer that did not deliver the whole response: ConnectionError or DataProcessingError.
    bool isNetworkError() const;
    bool isHttpError() const { return _result == Result::ProtocolError; }
    // The first header of that name, case-insensitively; nullopt when absent.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The final response's headers in the order received.
    const std::vector<HttpHeader>& GetResponseHeaders() const { return _responseHeaders; }
    // Live while the transfer runs.
    std::uint64_t downloadedBytes() const;
    // 0..1; -1 while the body's length is unknown; 1 once done.
    double downloadProgress() const;
    double uploadProgress() const;

    Runtime::Event<WebRequest&> completed;

private:
    struct State;
    struct Outcome;
    friend struct State;

    void RequireNotSent(const char* operation) const;
    void Complete(Outcome outcome);

    std::string _method;
    std::string _url;
    std::vector<HttpHeader> _requestHeaders;
    Runtime::Bytes _body;
    int _timeout = 0;
    bool _sent = false;
    Callback _onCompleted;

    bool _done = false;
    Result _result = Result::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::vector<HttpHeader> _responseHeaders;

    // Shared with the worker, which keeps it alive while the transfer runs.
    std::shared_ptr<State> _state;
};

} // namespace Engine::Net
