#pragma once

#include "platform/runtime/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

// The managed runtime's date and time pattern language in the invariant culture (English names, AM/PM, ':' and
// '/' as themselves), behind DateTime::ToString and DateTime::ParseExact.
//
// A one-letter pattern is a standard format: d "MM/dd/yyyy", D "dddd, dd MMMM yyyy", f and F add " HH:mm" and
// " HH:mm:ss" to D, g and G add them to d, M/m "MMMM dd", R/r RFC 1123 (no conversion to UTC), s sortable, t
// "HH:mm", T "HH:mm:ss", u universal sortable, Y/y "yyyy MMMM". Longer patterns are custom: yy…yyyyy, M…MMMM,
// d…dddd, h/hh, H/HH, m/mm, s/ss, f…/F… (up to 7), t/tt, '…' or "…" literals, \x escapes, %x for a lone
// specifier; any other character stands for itself.
//
// Parsing is strict: numbers take the specifier's width ("d" one or two digits, "dd" exactly two), names and
// AM/PM match without case, a parsed day name must fit the date, an unquoted '.' before a missing F fraction may
// be absent, two-digit years fall in 1930…2029. Missing date parts default as the managed runtime does (no date at
// all: today from the injectable clock). Unsupported letters (g era, z and K zones, the O and U formats) throw
// std::invalid_argument, like every other invalid pattern.
class DateTimePattern {
public:
    static std::string Format(const DateTime& value, std::string_view pattern);
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
};

} // namespace Runtime
