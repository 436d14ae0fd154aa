/*
 * Nests two texts: the inner one localises the time, and the outer plain format takes it as its
 * argument through a shared pointer.
 */
#include "metagame/offers/FormatTimeSpanRange.h"

#include <memory>

namespace Metagame::Offers {

LocFormatText FormatTimeSpanRange::LocFormat(Runtime::TimeSpan timeSpan) const {
    auto time = std::make_shared<const LocFormatText>(LocFormatText::Term(_locFormat, {timeSpan}));
    return LocFormatText::Plain(_format, {std::move(time)});
}

} // namespace Metagame::Offers
