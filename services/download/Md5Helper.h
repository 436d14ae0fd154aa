#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Halvo::Download {

struct Md5Helper {
    // Base64 of the MD5 of the whole file (24 characters), read in chunks; nullopt, with one warning in the log,
    // when the file cannot be read.
    static std::optional<std::string> GetFileHash(const std::filesystem::path& path);
};

} // namespace Halvo::Download
