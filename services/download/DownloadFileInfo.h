#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Halvo::Download {

// One bundle file of a content manifest: its name in the bundle folder, Base64 MD5 and length.
class DownloadFileInfo {
public:
    DownloadFileInfo() = default;
    DownloadFileInfo(std::string name, std::string md5Hash, std::string hash128, std::int32_t version,
                     std::int64_t size)
        : _name(std::move(name))
        , _md5Hash(std::move(md5Hash))
        , _hash128(std::move(hash128))
        , _version(version)
        , _size(size) {}

    const std::string& name() const { return _name; }
    const std::string& md5Hash() const { return _md5Hash; }
    std::int64_t size() const { return _size; }

    // Same name, MD5 and size; the build hash and the version number are carried, never compared.
    static bool AreEquals(const DownloadFileInfo& fileInfo1, const DownloadFileInfo& fileInfo2) {
        return fileInfo1._name == fileInfo2._name && fileInfo1._md5Hash == fileInfo2._md5Hash &&
               fileInfo1._size == fileInfo2._size;
    }

    HALVO_FIELDS(DownloadFileInfo, HALVO_FIELD(_name, "_name"), HALVO_FIELD(_md5Hash, "_md5Hash"),
                 HALVO_FIELD(_hash128, "_hash128"), HALVO_FIELD(_version, "_version"), HALVO_FIELD(_size, "_size"))

private:
    std::string _name;
    std::string _md5Hash;
    std::string _hash128;
    std::int32_t _version = 0;
    std::int64_t _size = 0;
};

} // namespace Halvo::Download
