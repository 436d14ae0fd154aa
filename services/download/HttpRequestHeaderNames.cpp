#include "services/download/HttpRequestHeaderNames.h"

#include "platform/runtime/Format.h"

namespace Halvo::Download {

std::string HttpRequestHeaderNames::FormatRange(const Halvo::Core::RangeInteger& value) {
    return Runtime::Format(rangeFormat, value.min, value.max);
}

std::string HttpRequestHeaderNames::FormatRange(long long first, long long last) {
    return Runtime::Format(rangeFormat, first, last);
}

} // namespace Halvo::Download
