#include "platform/net/DownloadHandler.h"

#include "platform/runtime/Encoding.h"

#include <algorithm>

namespace Engine::Net {

namespace {
// A lying Content-Length must not make us reserve gigabytes up front.
constexpr std::uint64_t MaxReserve = 16u * 1024 * 1024;
} // namespace

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t length) {
    _data.insert(_data.end(), data, data + length);
    return true;
}

void DownloadHandlerBuffer::ReceiveContentLengthHeader(std::uint64_t contentLength) {
    _data.reserve(static_cast<std::size_t>(std::min(contentLength, MaxReserve)));
}

std::string DownloadHandlerBuffer::text() const {
    return Runtime::Utf8::GetString(_data);
}

} // namespace Engine::Net
