#pragma once

#include <cstdint>

namespace Halvo::Download {

// Bytes expected and counted so far for one file of a download list.
class DownloadFileProgress {
public:
    explicit DownloadFileProgress(std::int64_t size)
        : _size(size) {}

    std::int64_t size() const { return _size; }
    std::int64_t bytesLoaded() const { return _bytesLoaded; }
    void BytesLoaded(std::int64_t count) { _bytesLoaded += count; }
    // The file starts again from its first byte.
    void Reset() { _bytesLoaded = 0; }

private:
    std::int64_t _size;
    std::int64_t _bytesLoaded = 0;
};

} // namespace Halvo::Download
