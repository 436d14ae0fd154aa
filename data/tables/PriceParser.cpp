/*
 * Keeps one price reader for the whole process in a function-local static. Set replaces it, IsSet
 * tests it and Parse forwards to it, so Set has to run before the first Parse.
 */
#include "data/tables/PriceParser.h"

#include "platform/runtime/ResetHooks.h"

#include <stdexcept>
#include <utility>

namespace Metagame::MetagameTablesData {
namespace {

PriceParser::ParseFunction& Installed() {
    static PriceParser::ParseFunction parse;
    // Registered once, at the first Installed() call. The hook empties the reader, after which
    // Parse throws until Set runs again.
    static const Runtime::ResetHooks::Registration reset("PriceParser", [] { parse = nullptr; });
    return parse;
}

} // namespace

void PriceParser::Set(ParseFunction parse) {
    Installed() = std::move(parse);
}

bool PriceParser::IsSet() {
    return static_cast<bool>(Installed());
}

std::optional<Metagame::Price> PriceParser::Parse(std::string_view cell) {
    const ParseFunction& parse = Installed();
    if (!parse) {
        throw std::logic_error("PriceParser: no price reader installed; the UI's price utilities install it with "
                               "PriceParser::Set at start-up, tests with a stand-in");
    }
    return parse(cell);
}

} // namespace Metagame::MetagameTablesData
