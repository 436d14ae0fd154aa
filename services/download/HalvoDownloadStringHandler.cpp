#include "services/download/HalvoDownloadStringHandler.h"

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Halvo::Download {

void HalvoDownloadStringHandler::ReceiveContentLengthHeader(std::uint64_t contentLength) {
    _contentLength = contentLength;
    Runtime::Log::Info(Runtime::Format("ContentLength: {0}", contentLength));
}

bool HalvoDownloadStringHandler::ReceiveData(const std::uint8_t* data, std::size_t length) {
    if (data == nullptr || length == 0)
        return false;
    _data.insert(_data.end(), data, data + length);
    Runtime::Log::Info(Runtime::Format("Receive bytes: {0} - {1}/{2}", length, _data.size(), _contentLength));
    return true;
}

void HalvoDownloadStringHandler::CompleteContent() {
    _response = Runtime::Utf8::GetString(_data);
    Runtime::Bytes().swap(_data);
}

} // namespace Halvo::Download
