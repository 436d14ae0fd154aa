#pragma once

#include "metagame/offers/LocFormatText.h"

#include "core/utils/RangeFloat.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"

#include <string>
#include <utility>

namespace Metagame::Offers {

// The text of remaining times whose hours lie in a range: a format around a localised text of the time.
class FormatTimeSpanRange {
public:
    FormatTimeSpanRange() = default;
    FormatTimeSpanRange(Halvo::Core::RangeFloat hoursRange, std::string format, std::string locFormat)
        : _hoursRange(hoursRange)
        , _format(std::move(format))
        , _locFormat(std::move(locFormat)) {}

    const Halvo::Core::RangeFloat& hoursRange() const { return _hoursRange; }

    // Both ends of the range included.
    bool Match(float totalHours) const { return _hoursRange.IsInRange(totalHours); }
    // `_format` with one argument: the `_locFormat` term's text with the time span as its argument.
    LocFormatText LocFormat(Runtime::TimeSpan timeSpan) const;

    HALVO_FIELDS(FormatTimeSpanRange, HALVO_FIELD(_hoursRange, "_hoursRange"), HALVO_FIELD(_format, "_format"),
                 HALVO_FIELD(_locFormat, "_locFormat"))

private:
    Halvo::Core::RangeFloat _hoursRange;
    std::string _format = "{0}";
    // A localisation term.
    std::string _locFormat;
};

} // namespace Metagame::Offers
