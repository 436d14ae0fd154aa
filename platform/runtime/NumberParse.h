#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Runtime {

// Reads numbers from data texts (tables, settings, input fields) as the managed runtime does in
// Culture::Current(). White space (space, tab, line breaks) around the number and one leading '+' or '-' are
// allowed; group separators, hexadecimal and words such as "NaN" or "Infinity" are not. Garbage and values out of
// the type's range give std::nullopt; nothing throws.

// Decimal digits only: "42", " -7 ", "+3".
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Digits with the culture's decimal mark and an optional exponent: "2.5", ".5", "5.", "1e3", "2.5E-2".
// With acceptCommaMark a ',' is read as the decimal mark too (settings tables store "0,5" and "0.5" alike).
// Values too small for the type read as zero; values too large give std::nullopt.
std::optional<float> ParseFloat(std::string_view text, bool acceptCommaMark);
std::optional<double> ParseDouble(std::string_view text, bool acceptCommaMark);

} // namespace Runtime
