#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Runtime {

// Integer types that are written as numbers: bool is written as a word and the character types as characters.
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// Number texts laid out as the managed runtime our texts were written for does, in Culture::Current().
//
// Standard formats, a letter and an optional precision (at most 999):
//   "" / G   integers: their digits. double: the shortest digits that read back as the same double. float: up to
//            7 significant digits, trailing zeros dropped (2.0f / 3 -> "0.6666667", 1.0f / 3 -> "0.3333333").
//            Scientific ("1E-05", "1E+20") when the exponent is below -4 or at least 17 (double) or 7 (float).
//   Gn       n significant digits; scientific when the exponent is below -4 or at least n.
//   R        floating-point only: the shortest round-trip digits (float may then show 8 or 9 digits);
//            scientific when the exponent is below -4 or at least 17 (double) or 9 (float).
//   Dn       integers only: at least n digits, zero padded ("-05").
//   Xn / xn  integers only: hexadecimal of the value's bits at its type's width, at least n digits.
//   Fn / Nn  fixed point with n decimals (default 2); N adds group separators.
//   Pn       x100 with n decimals (default 2), groups, then " %" ("50.00 %").
//   En / en  d.ddd with n decimals (default 6) and a three-digit exponent ("1.234500E+003").
// F, N, P, E and Gn round the exact binary value half away from zero: 2.5 "F0" -> "3", 0.125 "F2" -> "0.13", but
// 1.005 "F2" -> "1.00" because that double is 1.00499999...
//
// Anything else is a custom pattern ("0.##", "00", "#,##0", "0.0;(0.0);zero"; see NumberPattern.h). A double is
// first cut to 15 significant digits and a float to 7, then rounded half away from zero at the pattern's last place.
//
// A minus sign is written only when a non-zero digit shows: -0.0 and -0.001 "F2" give "0" and "0.00".
// NaN and infinities are "NaN", "Infinity" and "-Infinity" under every format.
// An unknown format letter, D or X for a floating-point number, R for an integer or a precision above 999 is a
// programming error: std::invalid_argument.
class NumberFormat {
public:
    template <FormattableInteger T> static std::string ToString(T value, std::string_view format = {}) {
        const auto bits = static_cast<std::make_unsigned_t<T>>(value);
        if constexpr (std::is_signed_v<T>) {
            if (value < 0)
                return Integer(true, std::uint64_t{0} - static_cast<std::uint64_t>(value), bits, format);
        }
        return Integer(false, static_cast<std::uint64_t>(value), bits, format);
    }
    static std::string ToString(float value, std::string_view format = {});
    static std::string ToString(double value, std::string_view format = {});

private:
    static std::string Integer(bool negative, std::uint64_t magnitude, std::uint64_t bits, std::string_view format);
};

} // namespace Runtime
