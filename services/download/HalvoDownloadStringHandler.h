#pragma once

#include "platform/net/DownloadHandler.h"
#include "platform/runtime/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Halvo::Download {

// Collects a text response (the manifest) in memory. Callbacks run on the network worker; read responseString
// on the frame thread once the request is done.
class HalvoDownloadStringHandler final : public Engine::Net::DownloadHandlerScript {
public:
    explicit HalvoDownloadStringHandler(std::size_t bufferCapacity)
        : DownloadHandlerScript(bufferCapacity) {}

    void ReceiveContentLengthHeader(std::uint64_t contentLength) override;
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
    // Decodes the body as UTF-8 (a byte-order mark is skipped) and releases the received bytes.
    void CompleteContent() override;

    // Empty until the whole response arrived.
    const std::string& responseString() const { return _response; }

private:
    Runtime::Bytes _data;
    std::string _response;
    std::uint64_t _contentLength = 0;
};

} // namespace Halvo::Download
