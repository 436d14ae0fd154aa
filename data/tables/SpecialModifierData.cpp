/*
 * Reads the effect cells of a tournament modifier and builds its description text. GetParam turns
 * a cell into an effect with its values and rejects the cell as a whole on the first bad one,
 * whereas GetParametr hands out the raw pairs unchecked. GetDescription goes through the cells
 * itself and replaces the stored parameter texts on each call, so it is not const.
 */
#include "data/tables/SpecialModifierData.h"

#include "data/tables/IniParser.h"
#include "data/tables/TableCell.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Metagame::MetagameTablesData::GameTournament {
namespace {

void LogBadCell(std::string_view cell, std::string_view why) {
    Runtime::Log::Error("SpecialModifierData: the effect cell \"" + std::string(cell) + "\" " + std::string(why) +
                        "; the effect is left out");
}

} // namespace

std::optional<SpecialModifierParamInfo> SpecialModifierData::GetParam(std::string_view cell) {
    if (cell.empty()) {
        return std::nullopt;
    }
    const std::vector<IniPair> pairs = IniParser<>::Parse(cell);
    if (pairs.empty()) {
        return std::nullopt;
    }
    // Only the first line's key names the effect; the keys of further lines appear just in error
    // messages.
    const auto type = TableCell::ParseMember<GameTournament::SpecialModifierType>(pairs.front().key);
    if (!type) {
        LogBadCell(cell, "names no effect");
        return std::nullopt;
    }
    SpecialModifierParamInfo info;
    info.SpecialModifierType = *type;
    // Starts again at the first pair, since that line carries both the effect and its first value.
    for (const IniPair& pair : pairs) {
        const std::optional<std::int32_t> value = TableCell::ParseInt(pair.value);
        if (!value) {
            LogBadCell(cell, "has a value that is no integer: " + pair.key + ":" + pair.value);
            return std::nullopt;
        }
        info.parametrs.push_back(static_cast<float>(*value));
    }
    return info;
}

std::optional<std::vector<IniPair>> SpecialModifierData::GetParametr(std::string_view cell) {
    if (cell.empty()) {
        return std::nullopt;
    }
    return IniParser<>::Parse(cell);
}

std::string SpecialModifierData::GetDescription() {
    _parameterTexts.clear();
    // Stops at the first empty cell: with the second cell empty, values in the third and fourth
    // never reach the text.
    for (const std::string* cell : {&_param1, &_param2, &_param3, &_param4}) {
        if (cell->empty()) {
            break;
        }
        for (const IniPair& pair : IniParser<>::Parse(*cell)) {
            // A value that is no integer takes no slot, so the next value moves up to its
            // placeholder index.
            if (const std::optional<std::int32_t> value = TableCell::ParseInt(pair.value)) {
                // Wide enough for the absolute value of the lowest integer.
                const std::int64_t wide = *value;
                // The sign is dropped: a value of -20 is shown as 20.
                _parameterTexts.push_back(std::to_string(wide < 0 ? -wide : wide));
            }
        }
    }
    const std::string text = Engine::Localization::LocalizationManager::GetTranslation(_description);
    if (_param1.empty()) {
        return text;
    }
    // The translation is data: a placeholder beyond the values must not take the battle down.
    return Runtime::FormatDataText(text, _parameterTexts, "SpecialModifierData '" + _id + "' description");
}

} // namespace Metagame::MetagameTablesData::GameTournament
