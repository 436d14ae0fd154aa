#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// One row of the settings table: a setting id and its value as authored. The typed readers trim the value as every
// cell is trimmed (IniCustomParser::Trim) and give the caller's default for a value they can't read.
class SettingData {
public:
    SettingData() = default;
    SettingData(std::string parametrID, std::string value);

    const std::string& ParametrID() const { return _parametrID; }
    void SetValue(std::string value) { _value = std::move(value); }

    // Each ',' becomes the current culture's decimal mark, then the text is read in that culture (exponent
    // allowed, no group separators): "0,5" reads everywhere, "0.5" only where the mark is '.'.
    float GetValueFloat(float defaultVal) const;
    // A 32-bit decimal integer, blanks and a sign allowed.
    std::int32_t GetValueInt(std::int32_t defaultVal) const;
    // ';'-separated items whose part before an optional ':' is an integer; other items are skipped. The default
    // when no item is kept.
    std::vector<std::int32_t> GetValueIntArray(std::vector<std::int32_t> defaultVal) const;
    const std::string& GetValueString() const { return _value; }

    HALVO_FIELDS(SettingData, HALVO_FIELD(_parametrID, "_parametrID"), HALVO_FIELD(_value, "_value"))

private:
    std::string _parametrID;
    std::string _value;
};

} // namespace Metagame::MetagameTablesData
