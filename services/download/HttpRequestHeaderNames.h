#pragma once

#include "core/utils/RangeInteger.h"

#include <string>

namespace Halvo::Download {

struct HttpRequestHeaderNames {
    static constexpr const char* range = "Range";
    static constexpr const char* rangeFormat = "bytes={0}-{1}";

    // "bytes=min-max".
    static std::string FormatRange(const Halvo::Core::RangeInteger& value);
    // The same for byte offsets beyond 2 GiB.
    static std::string FormatRange(long long first, long long last);
};

struct HttpResponseHeaderNames {
    static constexpr const char* contentLength = "Content-Length";
    static constexpr const char* contentRange = "Content-Range";
};

struct HttpResponseCodes {
    static constexpr long ok = 200;
    static constexpr long partialContent = 206;
    static constexpr long forbidden = 403;
    static constexpr long rangeNotSatisfiable = 416;
};

} // namespace Halvo::Download
