/*
 * Splits a Params cell into strings once, at construction, and parses a number at each read, with
 * Value deciding for both getters whether there is anything to parse.
 */
#include "game/buffs/BuffParameters.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/NumberParse.h"

#include <stdexcept>

namespace Game::Buffs {

BuffParameters::BuffParameters(std::string_view params, std::size_t count)
    : _count(count) {
    const std::vector<Metagame::MetagameTablesData::IniPair> pairs =
        Metagame::MetagameTablesData::IniParser<>::Parse(params);
    // Extra pairs are accepted: with a count of 3, four pairs are complete and two are not.
    _complete = pairs.size() >= count;
    if (!_complete)
        return;
    _values.reserve(pairs.size());
    for (const auto& pair : pairs)
        _values.push_back(pair.value);
}

const std::string* BuffParameters::Value(std::size_t index) const {
    // Checked before completeness, so a wrong index throws even when the cell is incomplete.
    if (index >= _count)
        throw std::out_of_range("BuffParameters: value " + std::to_string(index) + " is past the " +
                                std::to_string(_count) + " the ability reads; give the count it reads");
    return _complete ? &_values[index] : nullptr;
}

float BuffParameters::GetFloat(std::size_t index, float fallback) const {
    const std::string* value = Value(index);
    // The fallback covers a value that fails to parse; an incomplete cell gives 0 even when a
    // fallback is named.
    return value ? Runtime::ParseFloat(*value, false).value_or(fallback) : 0.0f;
}

std::int32_t BuffParameters::GetInt(std::size_t index, std::int32_t fallback) const {
    const std::string* value = Value(index);
    return value ? Runtime::ParseInt(*value).value_or(fallback) : 0;
}

} // namespace Game::Buffs
