#include "services/download/HalvoDownloadHandler.h"

#include "platform/runtime/Log.h"

#include <fstream>

namespace Halvo::Download {

HalvoDownloadHandler::HalvoDownloadHandler(std::filesystem::path filePath, std::size_t bufferCapacity)
    : DownloadHandlerScript(bufferCapacity)
    , _filePath(std::move(filePath)) {}

bool HalvoDownloadHandler::ReceiveData(const std::uint8_t* data, std::size_t length) {
    if (data == nullptr || length == 0)
        return false;
    {
        std::ofstream file(_filePath, std::ios::binary | std::ios::app);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
        file.close();
        if (!file) {
            Runtime::Log::Error("HalvoDownloadHandler: cannot write " + _filePath.string());
            return false;
        }
    }
    bytesLoaded.Raise(static_cast<std::int64_t>(length));
    return true;
}

} // namespace Halvo::Download
