/*
 * Parses the trimmed cell text for ReadCell, which turns an empty result into its reason and
 * leaves the field unchanged.
 */
#include "data/import/CellValue.h"

#include "platform/runtime/NumberParse.h"

#include <algorithm>
#include <cctype>

namespace Metagame::MetagameTablesData::Import::Detail {
namespace {

// Both ranges have an end, so lengths must match too: "tru" is not "true".
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        // std::tolower needs a value that fits unsigned char, and a plain char may be negative for
        // a non-ASCII byte.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::optional<std::int64_t> ReadInteger(std::string_view cell) {
    return Runtime::ParseInt64(cell);
}

std::optional<float> ReadFloat(std::string_view cell) {
    return Runtime::ParseFloat(cell, true);
}

std::optional<double> ReadDouble(std::string_view cell) {
    return Runtime::ParseDouble(cell, true);
}

std::optional<bool> ReadBool(std::string_view cell) {
    if (EqualsIgnoringCase(cell, "true"))
        return true;
    if (EqualsIgnoringCase(cell, "false"))
        return false;
    return std::nullopt;
}

} // namespace Metagame::MetagameTablesData::Import::Detail
