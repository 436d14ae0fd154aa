#pragma once

#include "data/models/InventoryPrice.h"
#include "data/models/ResearchModel.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Metagame::MetagameTablesData {

// How table rows read a price cell as item amounts. The reading itself belongs to the UI's price utilities, which
// install it once at start-up; rows only call Parse. Research-scaled amounts read their factor from the model
// (null: no research).
class InventoryPriceParser {
public:
    // None when the cell doesn't read as amounts.
    using ParseFunction =
        std::function<std::optional<Metagame::InventoryPrice>(std::string_view cell, const Laboratory::ResearchModel*)>;

    InventoryPriceParser() = delete;

    // Installs the reader; an empty function removes it.
    static void Set(ParseFunction parse);
    static bool IsSet();
    // Throws std::logic_error when no reader is installed.
    static std::optional<Metagame::InventoryPrice> Parse(std::string_view cell,
                                                         const Laboratory::ResearchModel* researchModel);
};

} // namespace Metagame::MetagameTablesData
