#include "services/download/HalvoDownloadHandler.h"

#include "platform/runtime/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Halvo::Download {

namespace {

bool WriteFully(int file, const std::uint8_t* data, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(file, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

HalvoDownloadHandler::HalvoDownloadHandler(std::filesystem::path filePath, std::size_t bufferCapacity)
    : DownloadHandlerScript(bufferCapacity)
    , _filePath(std::move(filePath)) {}

HalvoDownloadHandler::~HalvoDownloadHandler() {
    Close();
}

bool HalvoDownloadHandler::ReceiveData(const std::uint8_t* data, std::size_t length) {
    if (data == nullptr || length == 0)
        return false;
    if (_file < 0)
        _file = ::open(_filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (_file < 0 || !WriteFully(_file, data, length)) {
        Runtime::Log::Error("HalvoDownloadHandler: cannot write " + _filePath.string());
        return false;
    }
    bytesLoaded.Raise(static_cast<std::int64_t>(length));
    return true;
}

void HalvoDownloadHandler::CompleteContent() {
    Close();
}

void HalvoDownloadHandler::Close() {
    if (_file >= 0)
        ::close(_file);
    _file = -1;
}

} // namespace Halvo::Download
