#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace Engine::Detail {

// How much a package may inflate to. The sizes a zip declares are only claims: entries are read in chunks and a
// read stops at the limit, so a small hostile file can't claim or inflate into gigabytes of memory. The defaults
// are far above real content (the largest textures and sounds are tens of MiB, whole packages hundreds).
struct ZipLimits {
    std::uint64_t entryBytes = std::uint64_t{256} << 20; // one entry: 256 MiB
    std::uint64_t packageBytes = std::uint64_t{4} << 30; // all entries together, as declared: 4 GiB
};

// A zip file open for reading, closed with the reader. Frame thread only (libzip archives aren't shared).
class ZipReader {
public:
    // nullptr with the reason when the file is no readable zip ("not a zip file: …"), or when an entry declares
    // more than the entry limit or all entries together more than the package limit (naming the entry).
    static std::unique_ptr<ZipReader> Open(const std::filesystem::path& file, std::string& error,
                                           ZipLimits limits = {});
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Has(const std::string& entry) const;
    // The whole entry; false with the reason when it is missing, can't be read, or inflates past its declared
    // size or the entry limit.
    bool Read(const std::string& entry, Runtime::Bytes& bytes, std::string& error) const;

private:
    ZipReader(zip* archive, ZipLimits limits)
        : _archive(archive)
        , _limits(limits) {}

    zip* _archive;
    ZipLimits _limits;
};

} // namespace Engine::Detail
