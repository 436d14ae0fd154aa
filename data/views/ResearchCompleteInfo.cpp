/*
 * Takes the dialog's texts, icon and kind from the research row and keeps them with the two values
 * the caller worked out.
 */
#include "data/views/ResearchCompleteInfo.h"

#include "data/tables/ResearchItem.h"

namespace Metagame::Laboratory {

// The new value comes before the old one, and swapped arguments would still compile.
ResearchCompleteInfo::ResearchCompleteInfo(const MetagameTablesData::InventoryItems::ResearchItem& item,
                                           std::int32_t newParam, std::int32_t oldParam)
    : ResearchKindType(item.GetResearchKindType())
    , Icon(item.IconSprite())
    , Name(item.Name())
    , DescriptionUp(item.DescriptionUp())
    , OldParam(oldParam)
    , NewParam(newParam) {}

} // namespace Metagame::Laboratory
