#pragma once

#include "platform/runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Metagame::Offers::PriceDecimal {

// The next whole number up; a whole number stays, and so does its sign.
Runtime::Decimal Ceiling(const Runtime::Decimal& value);

// value × multiplier / divisor, exact where it fits and otherwise rounded half to even at the last place that
// fits (18 places at most), without trailing fraction zeros. A divisor of 0 is a programming error
// (std::invalid_argument); a quotient beyond the amount's range throws std::overflow_error.
Runtime::Decimal MultiplyDivide(const Runtime::Decimal& value, std::int64_t multiplier, std::int64_t divisor);

// The amount's places with the decimal mark of the named culture ("ru-RU" writes "4,99"); an empty name is the
// current culture, a name we know no mark of is logged once and written with the current culture's mark.
std::string ToCultureString(const Runtime::Decimal& value, std::string_view culture);

} // namespace Metagame::Offers::PriceDecimal
