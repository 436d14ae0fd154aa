#pragma once

#include <cstdint>
#include <limits>

namespace Halvo::Download {

// Bytes expected and counted so far for one file of a download list.
class DownloadFileProgress {
public:
    explicit DownloadFileProgress(std::int64_t size)
        : _size(size) {}

    std::int64_t size() const { return _size; }
    std::int64_t bytesLoaded() const { return _bytesLoaded; }
    void BytesLoaded(std::int64_t count) { _bytesLoaded = AddBytes(_bytesLoaded, count); }
    // The file starts again from its first byte.
    void Reset() { _bytesLoaded = 0; }

    // A sum of byte counts, held at the 64-bit limits: sizes come from a manifest, which may claim anything.
    static std::int64_t AddBytes(std::int64_t bytes, std::int64_t count) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(bytes, count, &sum))
            return count < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        return sum;
    }

private:
    std::int64_t _size;
    std::int64_t _bytesLoaded = 0;
};

} // namespace Halvo::Download
