#pragma once

#include "platform/runtime/Culture.h"
#include "platform/runtime/NumberDigits.h"

#include <string>
#include <string_view>

namespace Runtime {

// Writes a number through a custom pattern: '0' and '#' placeholders, the first '.' as the decimal mark, ','
// between placeholders for groups and right before the mark (or the end) for scaling by 1000, '%' (x100),
// 'quoted' or "quoted" literals, '\' escapes and up to three ';' sections (positive;negative;zero). Any other
// character is copied; exponent patterns are not supported. The number's digits must already be as precise as
// the pattern may show (doubles keep 15 significant digits, floats 7).
std::string FormatNumberPattern(NumberDigits number, std::string_view pattern, const Culture& culture);

} // namespace Runtime
