#include "platform/net/DownloadHandler.h"

#include "platform/runtime/Encoding.h"

#include <algorithm>
#include <new>

namespace Engine::Net {

namespace {
// A lying Content-Length must not make us reserve gigabytes up front.
constexpr std::uint64_t MaxReserve = 16u * 1024 * 1024;
} // namespace

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t length) {
    const std::size_t needed = _data.size() + length;
    if (needed > _data.capacity() && _contentLength > _data.capacity()) {
        // The body has filled the first reserve, so it is about as long as announced: take the rest in one step
        // rather than doubling towards it.
        const auto wanted = std::min<std::uint64_t>(std::max<std::uint64_t>(needed, _contentLength), _data.max_size());
        try {
            _data.reserve(static_cast<std::size_t>(wanted));
        } catch (const std::bad_alloc&) {
            // Not to be had: the insert below grows the buffer as far as it can.
        }
    }
    _data.insert(_data.end(), data, data + length);
    return true;
}

void DownloadHandlerBuffer::ReceiveContentLengthHeader(std::uint64_t contentLength) {
    _contentLength = contentLength;
    _data.reserve(static_cast<std::size_t>(std::min(contentLength, MaxReserve)));
}

std::string DownloadHandlerBuffer::text() const {
    return Runtime::Utf8::GetString(_data);
}

} // namespace Engine::Net
