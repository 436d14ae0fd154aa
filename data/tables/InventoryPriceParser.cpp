/*
 * Keeps one process-wide price reader in a function-local static and forwards price cells to it,
 * so Set has to run before the first Parse.
 */
#include "data/tables/InventoryPriceParser.h"

#include "platform/runtime/ResetHooks.h"

#include <stdexcept>
#include <utility>

namespace Metagame::MetagameTablesData {
namespace {

InventoryPriceParser::ParseFunction& Installed() {
    static InventoryPriceParser::ParseFunction parse;
    // Registered on the first call of Installed. When the reset hooks run, the slot is emptied and
    // Parse throws again until the next Set. The lambda needs no capture because parse is static.
    static const Runtime::ResetHooks::Registration reset("InventoryPriceParser", [] { parse = nullptr; });
    return parse;
}

} // namespace

void InventoryPriceParser::Set(ParseFunction parse) {
    Installed() = std::move(parse);
}

bool InventoryPriceParser::IsSet() {
    return static_cast<bool>(Installed());
}

std::optional<Metagame::InventoryPrice> InventoryPriceParser::Parse(std::string_view cell,
                                                                    const Laboratory::ResearchModel* researchModel) {
    const ParseFunction& parse = Installed();
    if (!parse) {
        throw std::logic_error("InventoryPriceParser: no price reader installed; the UI's price utilities install "
                               "it with InventoryPriceParser::Set at start-up, tests with a stand-in");
    }
    return parse(cell, researchModel);
}

} // namespace Metagame::MetagameTablesData
