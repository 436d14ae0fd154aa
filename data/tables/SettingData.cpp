/*
 * Turns a setting's authored text into a float, an integer or a list of integers. Each reader
 * parses the text again on every call, so a new value set on the row takes effect at once, and
 * unreadable input ends in the caller's default.
 */
#include "data/tables/SettingData.h"

#include "data/tables/IniCustomParser.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/NumberParse.h"

#include <optional>
#include <string_view>

namespace Metagame::MetagameTablesData {
namespace {

// The first UTF-8 encoded character of a text (a decimal mark may take more than one byte).
std::string FirstCharacter(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte tells the length: 0xD9 lies below 0xE0, so that character takes two bytes,
    // while '.' takes one.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, length);
}

} // namespace

SettingData::SettingData(std::string parametrID, std::string value)
    : _parametrID(std::move(parametrID))
    , _value(std::move(value)) {}

float SettingData::GetValueFloat(float defaultVal) const {
    const std::string mark = FirstCharacter(Runtime::Culture::Current().decimalMark);
    const std::string_view value = IniCustomParser::Trim(_value);
    std::string text;
    text.reserve(value.size());
    for (const char c : value) {
        // With the mark '.', "1,5" becomes "1.5". If the culture has no mark, the comma stays as
        // it is.
        if (c == ',' && !mark.empty()) {
            text += mark;
        } else {
            text += c;
        }
    }
    return Runtime::ParseFloat(text, false).value_or(defaultVal);
}

std::int32_t SettingData::GetValueInt(std::int32_t defaultVal) const {
    return Runtime::ParseInt(IniCustomParser::Trim(_value)).value_or(defaultVal);
}

std::vector<std::int32_t> SettingData::GetValueIntArray(std::vector<std::int32_t> defaultVal) const {
    static const IniCustomParser parser(';', ':');
    std::vector<std::int32_t> values;
    for (const IniPair& item : parser.Parse(_value)) {
        if (const std::optional<std::int32_t> value = Runtime::ParseInt(item.key)) {
            values.push_back(*value);
        }
    }
    // "3:a;x;5" gives 3 and 5, while "x;y" keeps nothing and gives the default.
    return values.empty() ? defaultVal : values;
}

} // namespace Metagame::MetagameTablesData
