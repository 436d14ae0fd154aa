#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/ResearchType.h"

namespace Metagame::Laboratory::ResearchUtils {

// The currency a research grants or scales; Unknown for the bomb research and Unknown.
Metagame::CurrencyType GetCurrencyTypeByResearchType(ResearchType researchType);

// The inverse for gold, herbage, metal and the nine equipment card currencies; Unknown for every other currency
// (emeralds and the bracelet cards included).
ResearchType GetResearchTypeByCurrencyType(Metagame::CurrencyType currencyType);

} // namespace Metagame::Laboratory::ResearchUtils
