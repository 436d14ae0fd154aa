#pragma once

#include "platform/runtime/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvo::Download {

// The bundle version table of the content pipeline: a running number per bundle file name, stored as one
// "name:number" line per entry in insertion order.
class BundlesVersion {
public:
    BundlesVersion() = default;

    // The table in the file; an empty table when the file is missing or unreadable.
    static BundlesVersion FromFile(const std::filesystem::path& file);
    // Lines that do not split into exactly two parts at ':' or whose number does not parse are skipped; white
    // space around both parts is trimmed; a later line of a name replaces an earlier one.
    static BundlesVersion Parse(std::string_view versionString);

    Runtime::Status<> Save(const std::filesystem::path& file) const;
    std::string ToString() const;

    // 0 when the table has no such name.
    std::int32_t GetVersion(std::string_view file) const;
    void SetVersion(std::string_view file, std::int32_t version);
    // Stores and returns the number plus 1 (1 for a new name).
    std::int32_t Increment(std::string_view file);

    bool operator==(const BundlesVersion&) const = default;

private:
    std::vector<std::pair<std::string, std::int32_t>> _versions;
};

} // namespace Halvo::Download
