#pragma once

#include "data/models/Price.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Metagame::MetagameTablesData {

// How table rows read a price cell of currency amounts ("Gold:100\nEmerald:5"). The reading belongs to the UI's
// price utilities, which install it at start-up beside InventoryPriceParser; rows only call Parse.
class PriceParser {
public:
    // None when the cell is empty or doesn't read as currency amounts.
    using ParseFunction = std::function<std::optional<Metagame::Price>(std::string_view cell)>;

    PriceParser() = delete;

    // Installs the reader; an empty function removes it.
    static void Set(ParseFunction parse);
    static bool IsSet();
    // Throws std::logic_error when no reader is installed.
    static std::optional<Metagame::Price> Parse(std::string_view cell);
};

} // namespace Metagame::MetagameTablesData
