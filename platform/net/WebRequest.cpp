/*
 * Runs HTTP requests on the network worker while the request object stays on the frame thread.
 * SendWebRequest configures curl and hands the shared State to the worker, whose callbacks collect
 * headers, feed the download handler and update atomic progress values. Finish packs the result
 * into an Outcome and posts it, and Complete publishes it and notifies the caller. The State can
 * outlive the request: Dispose clears its owner pointer and sets disposed, so late callbacks and
 * completions have no effect.
 */
#include "platform/net/WebRequest.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/net/NetworkWorker.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace Engine::Net {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // casts matter since tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks only must leave here, as substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// Built on the worker and moved to the frame thread, so the worker never writes the request's own
// result fields.
struct WebRequest::Outcome {
    Result result = Result::InProgress;
    long responseCode = 0;
    std::string error;
    std::vector<HttpHeader> headers;
};

// The transfer's side shared with the worker.
struct WebRequest::State final : NetworkTransfer, std::enable_shared_from_this<State> {
    // Frame thread only: the request to publish to, cleared when it is disposed.
    WebRequest* owner = nullptr;

    // Handler callbacks run under this lock and never once `disposed` is set, so Dispose can stop them.
    std::mutex handlerMutex;
    // Written under handlerMutex on the frame thread; the worker reads it under the same lock.
    bool disposed = false;
    std::unique_ptr<DownloadHandler> handler;

    std::atomic<std::uint64_t> downloaded{0};
    // -1 stands for an unknown length.
    std::atomic<std::int64_t> contentLength{-1};
    std::atomic<double> uploadProgress{0.0};

    // Set up on the frame thread before the start, then used by the worker only.
    Runtime::Bytes body;
    curl_slist* headerList = nullptr;
    std::vector<HttpHeader> headers;
    std::string statusLine;
    // Keeps the handler from hearing the length twice, as both the first data chunk and the
    // completion try to deliver it.
    bool lengthDelivered = false;
    // Lets Finish tell a handler's refusal from other write errors, which carry the same curl
    // code.
    bool handlerRefused = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~State() override { curl_slist_free_all(headerList); }

    void Finish(CURLcode code) override;
    // Under handlerMutex.
    void DeliverContentLength();

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t upTotal, curl_off_t upNow);
};

// Waits for the first data or the end of the transfer, by which time the headers of earlier
// responses have been discarded. An unknown length is skipped but still marks the step as done.
void WebRequest::State::DeliverContentLength() {
    if (lengthDelivered)
        return;
    lengthDelivered = true;
    const auto length = contentLength.load();
    if (length >= 0 && handler)
        handler->ReceiveContentLengthHeader(static_cast<std::uint64_t>(length));
}

// Returning fewer bytes than count makes curl end the transfer with CURLE_WRITE_ERROR. curl passes
// 1 as the size argument, so count alone is the byte count. An empty chunk returns 0, which equals
// its count and is no error.
std::size_t WebRequest::State::OnWrite(char* data, std::size_t, std::size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    std::lock_guard lock(state.handlerMutex);
    if (state.disposed || count == 0)
        return 0;
    state.DeliverContentLength();
    // Counted before the handler sees it, so a refused chunk is included. Without a handler the
    // data is counted and dropped.
    state.downloaded += count;
    if (state.handler && !state.handler->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), count)) {
        state.handlerRefused = true;
        return 0;
    }
    return count;
}

std::size_t WebRequest::State::OnHeader(char* data, std::size_t, std::size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const std::string_view line(data, count);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim 1xx): only the final one's headers count.
        state.headers.clear();
        state.statusLine = Trim(line);
        state.contentLength = -1;
        return count;
    }
    // A line starting with a blank continues the previous header's value, joined with a single
    // space.
    if ((line.starts_with(' ') || line.starts_with('\t')) && !state.headers.empty()) {
        std::string& value = state.headers.back().value;
        value += ' ';
        value += Trim(line);
        return count;
    }
    const auto colon = line.find(':');
    // The empty line that ends the headers has no colon and is skipped here. The full count is
    // still returned, since anything else would fail the transfer.
    if (colon == std::string_view::npos)
        return count;
    HttpHeader header{std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))};
    if (EqualsIgnoreCase(header.name, "Content-Length")) {
        std::int64_t length = -1;
        const auto* end = header.value.data() + header.value.size();
        // A value that is not a number or does not fit leaves the length unchanged. A negative one
        // is stored, but the readers treat it as unknown.
        if (std::from_chars(header.value.data(), end, length).ec == std::errc{})
            state.contentLength = length;
    }
    state.headers.push_back(std::move(header));
    return count;
}

int WebRequest::State::OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t upTotal, curl_off_t upNow) {
    auto& state = *static_cast<State*>(user);
    // The total is 0 while nothing is to be uploaded, so the test also avoids dividing by zero.
    // 512 of 2048 bytes gives 0.25.
    if (upTotal > 0)
        state.uploadProgress = static_cast<double>(upNow) / static_cast<double>(upTotal);
    // A non-zero return would abort the transfer; aborts go through RequestAbort instead.
    return 0;
}

void WebRequest::State::Finish(CURLcode code) {
    Outcome outcome;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    outcome.headers = std::move(headers);
    if (code == CURLE_OK) {
        // curl reports CURLE_OK for HTTP error statuses here, so they are sorted out by code: 404
        // is a ProtocolError, 304 a Success.
        if (outcome.responseCode >= 400) {
            outcome.result = Result::ProtocolError;
            outcome.error = statusLine.empty() ? "HTTP status " + std::to_string(outcome.responseCode) : statusLine;
        } else {
            outcome.result = Result::Success;
        }
        std::lock_guard lock(handlerMutex);
        // This also runs for error statuses, so the body of a 404 reaches the handler complete.
        // With an empty body OnWrite delivered nothing, so the length is announced here.
        if (!disposed && handler) {
            DeliverContentLength();
            handler->CompleteContent();
        }
    } else if (code == CURLE_WRITE_ERROR && handlerRefused) {
        outcome.result = Result::DataProcessingError;
        outcome.error = "The download handler refused the received data";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        outcome.result = Result::ConnectionError;
        outcome.error = "Request aborted";
    } else {
        outcome.result = Result::ConnectionError;
        outcome.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    }
    // The captured pointer keeps the State alive until the frame thread has run this; owner is
    // read there only, so it needs no lock.
    Engine::MainThreadContext::Main().Post([state = shared_from_this(), outcome = std::move(outcome)]() mutable {
        if (state->owner)
            state->owner->Complete(std::move(outcome));
    });
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_unique<WebRequest>("GET", std::move(url));
    request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view text, std::string contentType) {
    return Post(std::move(url), Runtime::Bytes(text.begin(), text.end()), std::move(contentType));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, Runtime::Bytes body, std::string contentType) {
    auto request = std::make_unique<WebRequest>("POST", std::move(url));
    request->_body = std::move(body);
    // Goes through the usual check, so a content type with a line break throws.
    request->SetRequestHeader("Content-Type", contentType);
    request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Head(std::string url) {
    // No download handler is set, because a HEAD response has no body; text() and data() then
    // return empty values.
    return std::make_unique<WebRequest>("HEAD", std::move(url));
}

WebRequest::WebRequest(std::string method, std::string url)
    : _method(std::move(method))
    , _url(std::move(url))
    , _state(std::make_shared<State>()) {
    // A space would end the method early in the request line. The test is case-sensitive later on
    // too: "get" is not treated as "GET" when sending.
    if (_method.empty() || HasLineBreak(_method) || _method.find(' ') != std::string::npos)
        throw std::invalid_argument("WebRequest: the method must be one token such as \"GET\"");
    _state->owner = this;
}

WebRequest::~WebRequest() {
    Dispose();
}

// After the start the worker uses the State's fields without a lock, so changes are refused from
// then on. A disposed request is refused as well.
void WebRequest::RequireNotSent(const char* operation) const {
    if (_sent || _state->disposed)
        throw std::logic_error(std::string("WebRequest::") + operation + ": call it before SendWebRequest");
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    RequireNotSent("SetRequestHeader");
    if (name.empty() || name.find(':') != std::string_view::npos || HasLineBreak(name) || HasLineBreak(value))
        throw std::invalid_argument("WebRequest::SetRequestHeader: header names must be non-empty without ':', and "
                                    "neither name nor value may hold CR or LF");
    // A repeated name replaces the value but keeps the first spelling and position, so
    // "content-type" overrides the "Content-Type" that Post sets.
    for (auto& header : _requestHeaders) {
        if (!EqualsIgnoreCase(header.name, name))
            continue;
        header.value = value;
        return;
    }
    _requestHeaders.push_back({std::string(name), std::string(value)});
}

void WebRequest::SetTimeout(int seconds) {
    RequireNotSent("SetTimeout");
    if (seconds < 0)
        throw std::invalid_argument("WebRequest::SetTimeout: pass 0 (none) or a positive number");
    _timeout = seconds;
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    RequireNotSent("SetDownloadHandler");
    // The State owns the handler because the worker may still be using it when the request is
    // destroyed. Null is allowed.
    _state->handler = std::move(handler);
}

DownloadHandler* WebRequest::downloadHandler() const {
    return _state->handler.get();
}

std::string WebRequest::text() const {
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(_state->handler.get());
    // _done is set only after the worker has finished with the handler, so the buffer is not read
    // while it is being filled. Another handler type gives an empty string.
    return _done && buffer ? buffer->text() : std::string();
}

Runtime::Bytes WebRequest::data() const {
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(_state->handler.get());
    return _done && buffer ? buffer->data() : Runtime::Bytes();
}

void WebRequest::SendWebRequest(Callback onCompleted) {
    RequireNotSent("SendWebRequest");
    _sent = true;
    _onCompleted = std::move(onCompleted);
    State& state = *_state;
    CURL* easy = state.Easy();
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A chain longer than this fails and is reported as a ConnectionError.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::OnWrite);
    // The raw pointer stays valid because the worker holds a shared reference until Finish
    // returns.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &State::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &State::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeout));
    if (state.handler && state.handler->bufferCapacity() > 0)
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(state.handler->bufferCapacity()));

    // curl does not copy POSTFIELDS, so the bytes must live in the State until the transfer ends.
    state.body = std::move(_body);
    if (_method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (_method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // For a method such as PUT with a body, curl sends a POST-style request and this only
        // replaces the method word. A DELETE without a body skips the fields below.
        if (_method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _method.c_str());
        if (_method == "POST" || !state.body.empty()) {
            // The size is given even when it is 0: without it curl would measure the data as a C
            // string or ask a read callback for it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state.body.data());
        }
    }

    // Without a value curl would drop the header; "Name;" sends it empty. "Expect:" avoids a 100-continue wait.
    for (const auto& header : _requestHeaders) {
        const auto line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        state.headerList = curl_slist_append(state.headerList, line.c_str());
    }
    state.headerList = curl_slist_append(state.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headerList);

    // Must come last, since the worker may begin using the State at once.
    NetworkWorker::Instance().Start(_state);
}

void WebRequest::Abort() {
    // The request still completes, normally with "Request aborted"; if the transfer ended before
    // the worker saw the flag, its real result arrives instead.
    if (_sent && !_done)
        _state->RequestAbort();
}

void WebRequest::Dispose() {
    {
        // Waits for a handler callback in progress; once the flag is set no further one starts.
        std::lock_guard lock(_state->handlerMutex);
        if (_state->disposed)
            return;
        _state->disposed = true;
    }
    // A completion already posted finds no owner and does nothing, so the user's callback is not
    // called after this.
    _state->owner = nullptr;
    Abort();
}

void WebRequest::Complete(Outcome outcome) {
    _result = outcome.result;
    _responseCode = outcome.responseCode;
    _error = std::move(outcome.error);
    _responseHeaders = std::move(outcome.headers);
    _done = true;
    // A subscriber or the callback may destroy this request: `state` tells whether it still exists.
    auto state = _state;
    // Moved to a local because a subscriber may destroy this object, and with it the member,
    // before or during the call.
    auto callback = std::move(_onCompleted);
    completed.Raise(*this);
    if (state->owner && callback)
        callback(*this);
}

bool WebRequest::isNetworkError() const {
    // An HTTP error status is not counted: a 404 has a ProtocolError result and returns false.
    return _result == Result::ConnectionError || _result == Result::DataProcessingError;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // Repeated headers are kept in order and the first match wins. Before completion the list is
    // empty, so the result is nullopt.
    for (const auto& header : _responseHeaders)
        if (EqualsIgnoreCase(header.name, name))
            return header.value;
    return std::nullopt;
}

std::uint64_t WebRequest::downloadedBytes() const {
    return _state->downloaded;
}

double WebRequest::downloadProgress() const {
    if (_done)
        return 1.0;
    if (!_sent)
        return 0.0;
    const auto length = _state->contentLength.load();
    // An unknown or zero length gives -1.0, meaning that progress cannot be told. With 300 of 1200
    // bytes the result is 0.25, and the cap covers more data than announced.
    if (length <= 0)
        return -1.0;
    return std::min(1.0, static_cast<double>(_state->downloaded.load()) / static_cast<double>(length));
}

double WebRequest::uploadProgress() const {
    // A finished request reports 1.0 even when it failed, as downloadProgress does.
    return _done ? 1.0 : _state->uploadProgress.load();
}

} // namespace Engine::Net
