#include "platform/runtime/Json.h"

#include <charconv>
#include <limits>

namespace Runtime {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Exact integers a double can hold; a whole number written with a fraction part is taken up to here.
constexpr double MaxExactInteger = 9007199254740992.0; // 2^53

// Counts container nesting outside strings. The text may still be invalid; the parser judges that.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

} // namespace

JsonReadResult ParseJson(std::string_view text, Json& out) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    if (text.empty()) {
        return {JsonStatus::Malformed, "empty text"};
    }
    if (NestsDeeperThan(text, MaxJsonDepth)) {
        return {JsonStatus::TooDeep, "nesting deeper than " + std::to_string(MaxJsonDepth)};
    }
    try {
        out = Json::parse(text);
    } catch (const Json::exception& error) { // a syntax error, or a number beyond a double ("1e400")
        return {JsonStatus::Malformed, error.what()};
    }
    return {};
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

// The shortest text of the float read as a double is a double whose shortest text is that same text, so
// the document prints 0.1f as "0.1" rather than the float's exact binary value.
void WriteFloat(Json& out, float value) {
    if (!std::isfinite(value)) {
        out = static_cast<double>(value);
        return;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double wide = 0;
    std::from_chars(text, written.ptr, wide);
    out = wide;
}

bool ReadContext::Fail(std::string_view reason) {
    const std::string_view shown = reason.empty() ? std::string_view("invalid value") : reason;
    error = path.empty() ? std::string(shown) : path + ": " + std::string(shown);
    return false;
}

bool ReadContext::FailType(std::string_view expected, const Json& got) {
    return Fail("expected " + std::string(expected) + ", got " + got.type_name());
}

namespace {

// A number with a fraction part whose value is a whole number that converts exactly.
bool WholeFloat(const Json& in, double& whole, ReadContext& context) {
    whole = in.get<double>();
    if (std::trunc(whole) != whole) {
        return context.Fail("expected integer, got fractional number");
    }
    if (std::abs(whole) > MaxExactInteger) {
        return context.Fail("integer out of range");
    }
    return true;
}

} // namespace

bool ReadInteger(const Json& in, std::int64_t& value, ReadContext& context) {
    if (in.is_number_unsigned()) {
        const auto unsignedValue = in.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(unsignedValue)) {
            return context.Fail("integer out of range");
        }
        value = static_cast<std::int64_t>(unsignedValue);
        return true;
    }
    if (in.is_number_integer()) {
        value = in.get<std::int64_t>();
        return true;
    }
    if (in.is_number_float()) {
        double whole = 0;
        if (!WholeFloat(in, whole, context)) {
            return false;
        }
        value = static_cast<std::int64_t>(whole);
        return true;
    }
    return context.FailType("integer", in);
}

bool ReadInteger(const Json& in, std::uint64_t& value, ReadContext& context) {
    if (in.is_number_unsigned()) {
        value = in.get<std::uint64_t>();
        return true;
    }
    if (in.is_number_integer()) {
        const auto signedValue = in.get<std::int64_t>();
        if (signedValue < 0) {
            return context.Fail("integer out of range");
        }
        value = static_cast<std::uint64_t>(signedValue);
        return true;
    }
    if (in.is_number_float()) {
        double whole = 0;
        if (!WholeFloat(in, whole, context)) {
            return false;
        }
        if (whole < 0) {
            return context.Fail("integer out of range");
        }
        value = static_cast<std::uint64_t>(whole);
        return true;
    }
    return context.FailType("integer", in);
}

bool ReadFloating(const Json& in, double& value, ReadContext& context) {
    if (in.is_null()) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (!in.is_number()) {
        return context.FailType("number", in);
    }
    value = in.get<double>();
    return true;
}

} // namespace detail

} // namespace Runtime
