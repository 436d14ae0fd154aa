#include "platform/runtime/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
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

Status<JsonStatus> ParseJson(std::string_view text, Json& out) {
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

namespace {

// The shortest digits that read back to the value, laid out as nlohmann does ("1.0", "0.001", "1e-05",
// "1.5e+20"). nlohmann's own printer sometimes gives longer digits ("0.00010011123000000001").
void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += "0.0";
        return;
    }
    char buffer[32];
    const char* const text = buffer;
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* const mark = std::find(text, end, 'e');
    std::string digits(1, text[0]);
    if (text[1] == '.') {
        digits.append(text + 2, mark);
    }
    const char* exponentText = mark + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point
    constexpr int maxFixed = std::numeric_limits<double>::digits10;
    if (count <= point && point <= maxFixed) {
        out += digits;
        out.append(static_cast<std::size_t>(point - count), '0');
        out += ".0";
    } else if (0 < point && point <= maxFixed) {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits, static_cast<std::size_t>(point));
    } else if (-4 < point && point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        if (std::abs(exponent) < 10) {
            out += '0';
        }
        out += std::to_string(std::abs(exponent));
    }
}

void AppendString(std::string& out, const Json& text) {
    out += text.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(std::string& out, const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) {
                out += ',';
            }
            AppendString(out, Json(member.key()));
            out += ':';
            Append(out, member.value());
        }
        out += '}';
        break;
    }
    case Json::value_t::array:
        out += '[';
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (index > 0) {
                out += ',';
            }
            Append(out, value[index]);
        }
        out += ']';
        break;
    case Json::value_t::number_float:
        AppendDouble(out, value.get<double>());
        break;
    default:
        AppendString(out, value);
        break;
    }
}

// The double a float is written as: its shortest text read as a double.
double ShortestAsDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double wide = 0;
    std::from_chars(text, written.ptr, wide);
    return wide;
}

} // namespace

std::string DumpJson(const Json& value) {
    std::string out;
    Append(out, value);
    return out;
}

namespace detail {

// Written this way the document shows 0.1f as "0.1" rather than the float's exact binary value.
void WriteFloat(Json& out, float value) {
    out = std::isfinite(value) ? ShortestAsDouble(value) : static_cast<double>(value);
}

// A plain cast can miss by one float when the decimal text lies next to the midpoint between two floats
// (it is rounded twice), so prefer the float whose shortest text reads as this very double.
float NarrowToFloat(double value) {
    const float nearest = static_cast<float>(value);
    if (!std::isfinite(nearest)) {
        return nearest;
    }
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const float candidate : {nearest, std::nextafter(nearest, -infinity), std::nextafter(nearest, infinity)}) {
        if (ShortestAsDouble(candidate) == value) {
            return candidate;
        }
    }
    return nearest;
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
