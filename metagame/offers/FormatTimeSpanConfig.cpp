/*
 * Tries the ranges in list order, so the earlier of two overlapping ones wins. Ninety minutes are
 * looked up as 1.5 hours.
 */
#include "metagame/offers/FormatTimeSpanConfig.h"

namespace Metagame::Offers {

LocFormatText FormatTimeSpanConfig::LocFormat(Runtime::TimeSpan timeSpan) const {
    const auto hours = static_cast<float>(timeSpan.TotalHours());
    for (const FormatTimeSpanRange& range : _formats)
        if (range.Match(hours))
            return range.LocFormat(timeSpan);
    return LocFormatText::Term(_locFormat, {timeSpan});
}

} // namespace Metagame::Offers
