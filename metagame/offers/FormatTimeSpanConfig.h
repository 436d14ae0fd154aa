#pragma once

#include "metagame/offers/FormatTimeSpanRange.h"
#include "metagame/offers/LocFormatText.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// Which localised text shows a remaining time, chosen by its length in hours.
class FormatTimeSpanConfig final : public Engine::DataAsset {
public:
    static constexpr std::string_view resourcePath = "Offers/FormatTimeSpanConfig";

    const std::vector<FormatTimeSpanRange>& formats() const { return _formats; }
    const std::string& locFormat() const { return _locFormat; }

    // The first range holding the total hours (as a 32-bit float) answers; outside every range, the config's own
    // term with the time span as its argument.
    LocFormatText LocFormat(Runtime::TimeSpan timeSpan) const;

    HALVO_FIELDS(FormatTimeSpanConfig, HALVO_FIELD(_formats, "_formats"), HALVO_FIELD(_locFormat, "_locFormat"))

private:
    std::vector<FormatTimeSpanRange> _formats;
    // A localisation term.
    std::string _locFormat;
};

} // namespace Metagame::Offers
