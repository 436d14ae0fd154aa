/*
 * Derives a research level's price and kind from its current fields, keeping neither result.
 */
#include "data/tables/ResearchItem.h"

namespace Metagame::MetagameTablesData::InventoryItems {

Metagame::Price ResearchItem::GetPrice() const {
    using Metagame::CurrencyType;
    return Metagame::Price({{CurrencyType::Gold, _gold},
                            {CurrencyType::Herbage, _herbage},
                            {CurrencyType::Metal, _metal},
                            {CurrencyType::Scrolls, _scrolls}});
}

Laboratory::ResearchKindType ResearchItem::GetResearchKindType() const {
    using Laboratory::ResearchKindType;
    const auto type = static_cast<std::int32_t>(_researchType);
    // The test goes by number, so renumbering ResearchType changes the result: 12 counts as a
    // modifier although it follows the card range 3 to 11, and 13 or -1 ends as Unknown.
    if ((type >= 0 && type <= 2) || type == 12) {
        return ResearchKindType::UpgradeModifier;
    }
    if (type >= 3 && type <= 11) {
        return ResearchKindType::TakeCards;
    }
    return ResearchKindType::Unknown;
}

} // namespace Metagame::MetagameTablesData::InventoryItems
