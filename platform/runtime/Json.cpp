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
        // The parser quotes the text it last read, which may be a key or a password: the position is kept, the
        // quote dropped, as messages go to logs.
        std::string message = error.what();
        if (const std::size_t quote = message.find("; last read: "); quote != std::string::npos)
            message.erase(quote);
        return {JsonStatus::Malformed, std::move(message)};
    }
    return {};
}

Status<JsonStatus> detail::ReadText(std::string_view json, void* value, ReadDocument read) {
    Json document;
    if (Status<JsonStatus> parsed = ParseJson(json, document); !parsed.Ok()) {
        return parsed;
    }
    ReadContext context;
    if (!read(document, value, context)) {
        return {JsonStatus::TypeMismatch, std::move(context.error)};
    }
    return {};
}

namespace {

// Length of the well-formed UTF-8 sequence that starts at `pos` with a byte of 0x80 or more; 0 when ill-formed.
// Well-formed as the JSON library's decoder takes it: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - pos < length || byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t index = pos + 2; index < pos + length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

void AppendDigits(std::string& out, auto value) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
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

namespace detail {

// As the JSON library dumps a string without ASCII escaping: the two-character escapes, \u00xx for the other
// control characters, every other code point as it is. Ill-formed UTF-8 is rare, and the library's own rules for
// where a replacement character goes are subtle, so such a text is left to the library.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    out += '"';
    std::size_t copied = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, pos);
            if (length == 0) {
                out.resize(start);
                out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
                return;
            }
            pos += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++pos;
            continue;
        }
        out.append(text.data() + copied, pos - copied);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            break;
        }
        copied = ++pos;
    }
    out.append(text.data() + copied, text.size() - copied);
    out += '"';
}

void AppendInteger(std::string& out, std::int64_t value) {
    AppendDigits(out, value);
}

void AppendInteger(std::string& out, std::uint64_t value) {
    AppendDigits(out, value);
}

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
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* const mark = std::find(static_cast<const char*>(text), end, 'e');
    char digits[32];
    std::size_t count = 0;
    digits[count++] = text[0];
    if (text[1] == '.') {
        for (const char* digit = text + 2; digit < mark; ++digit) {
            digits[count++] = *digit;
        }
    }
    const char* exponentText = mark + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    const int digitCount = static_cast<int>(count);
    const int point = exponent + 1; // digits before the decimal point
    constexpr int maxFixed = std::numeric_limits<double>::digits10;
    if (digitCount <= point && point <= maxFixed) {
        out.append(digits, count);
        out.append(static_cast<std::size_t>(point - digitCount), '0');
        out += ".0";
    } else if (0 < point && point <= maxFixed) {
        out.append(digits, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits + point, count - static_cast<std::size_t>(point));
    } else if (-4 < point && point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out.append(digits, count);
    } else {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, count - 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        if (std::abs(exponent) < 10) {
            out += '0';
        }
        AppendDigits(out, std::abs(exponent));
    }
}

void AppendFloat(std::string& out, float value) {
    AppendDouble(out, std::isfinite(value) ? ShortestAsDouble(value) : static_cast<double>(value));
}

void AppendJson(std::string& out, const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) {
                out += ',';
            }
            AppendString(out, member.key());
            out += ':';
            AppendJson(out, member.value());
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
            AppendJson(out, value[index]);
        }
        out += ']';
        break;
    case Json::value_t::string:
        AppendString(out, value.get_ref<const std::string&>());
        break;
    case Json::value_t::number_integer:
        AppendInteger(out, value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        AppendInteger(out, value.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        AppendDouble(out, value.get<double>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::null:
        out += "null";
        break;
    default:
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
    }
}

} // namespace detail

bool IsNull(const Json& value) {
    return value.is_null();
}

void SetNull(Json& out) {
    out = nullptr;
}

std::string DumpJson(const Json& value) {
    std::string out;
    detail::AppendJson(out, value);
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
