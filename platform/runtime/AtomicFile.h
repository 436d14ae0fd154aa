#pragma once

#include "platform/runtime/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

// Whole-file reads and crash-safe whole-file writes. Neither throws nor logs: callers decide how to report.
class AtomicFile {
public:
    // Writes the bytes to a unique temporary file beside the target, syncs it, renames it over the target and
    // syncs the folder where the system allows. A crash at any point leaves either the old or the new file whole.
    // Missing parent folders are created. On failure the temporary file is removed and the target is untouched;
    // the message says why, naming the path.
    static Status<> WriteAll(const std::filesystem::path& path, std::string_view bytes);

    // The whole file, byte for byte; empty when the path is missing, is not a regular file or cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
};

} // namespace Runtime
