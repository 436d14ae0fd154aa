#pragma once

#include "platform/runtime/Bytes.h"

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace Engine::Detail {

// A zip file open for reading, closed with the reader. Frame thread only (libzip archives aren't shared).
class ZipReader {
public:
    // nullptr with libzip's reason when the file is no readable zip.
    static std::unique_ptr<ZipReader> Open(const std::filesystem::path& file, std::string& error);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Has(const std::string& entry) const;
    // The whole entry; false with the reason when it is missing or can't be read.
    bool Read(const std::string& entry, Runtime::Bytes& bytes, std::string& error) const;

private:
    explicit ZipReader(zip* archive)
        : _archive(archive) {}

    zip* _archive;
};

} // namespace Engine::Detail
