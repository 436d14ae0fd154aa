#pragma once

namespace Halvo::Download {

struct DownloadErrors {
    static constexpr const char* validationError = "validation error";
    static constexpr const char* applicationQuit = "exit application";
};

} // namespace Halvo::Download
