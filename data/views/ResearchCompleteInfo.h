#pragma once

#include "data/models/ResearchType.h"
#include "data/tables/LoaderWrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Metagame::MetagameTablesData::InventoryItems {
class ResearchItem;
}

namespace Metagame::Laboratory {

// What the research-complete dialog shows; the parameters are percentages for multipliers, card counts otherwise.
class ResearchCompleteInfo {
public:
    ResearchCompleteInfo(const MetagameTablesData::InventoryItems::ResearchItem& item, std::int32_t newParam,
                         std::int32_t oldParam);

    ::Metagame::Laboratory::ResearchKindType ResearchKindType = ::Metagame::Laboratory::ResearchKindType::Unknown;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> Icon;
    std::string Name;
    std::string DescriptionUp;
    std::int32_t OldParam = 0;
    std::int32_t NewParam = 0;
};

} // namespace Metagame::Laboratory
