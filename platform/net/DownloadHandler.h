#pragma once

#include "platform/runtime/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine::Net {

// Receives the body of a web request. The request owns its handler. Every callback runs on the network worker
// thread, one at a time and never after the request was disposed; the frame thread reads the handler's state only
// once the request is done (or disposed). The handler may be destroyed on either thread.
class DownloadHandler {
public:
    DownloadHandler() = default;
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    // A chunk of the body. Returning false stops the transfer: the request ends with DataProcessingError.
    virtual bool ReceiveData(const std::uint8_t* data, std::size_t length) = 0;
    // The response's Content-Length, once, before the first chunk (not called when the server sent none).
    virtual void ReceiveContentLengthHeader(std::uint64_t contentLength) { (void)contentLength; }
    // The whole response arrived (any HTTP status). Not called when the transfer failed or was stopped.
    virtual void CompleteContent() {}

    // Largest chunk handed to ReceiveData; 0 lets the transport choose.
    virtual std::size_t bufferCapacity() const { return 0; }
};

// Keeps the whole body in memory.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
    void ReceiveContentLengthHeader(std::uint64_t contentLength) override;

    const Runtime::Bytes& data() const { return _data; }
    // The body as UTF-8 text: a byte-order mark is skipped, ill-formed bytes read as U+FFFD.
    std::string text() const;

private:
    Runtime::Bytes _data;
    std::uint64_t _contentLength = 0; // as announced; 0 when not
};

// Base of streaming handlers: derive and override ReceiveData (and the other callbacks as needed).
class DownloadHandlerScript : public DownloadHandler {
public:
    explicit DownloadHandlerScript(std::size_t bufferCapacity = 0)
        : _bufferCapacity(bufferCapacity) {}

    std::size_t bufferCapacity() const override { return _bufferCapacity; }

private:
    std::size_t _bufferCapacity;
};

} // namespace Engine::Net
