/*
 * Looks up named settings by scanning the Settings table, then lets the row found convert its own
 * value. The typed getters share FindSetting and pass the caller's default on to the row, so the
 * same default covers both a missing row and a value the row can't convert.
 */
#include "data/MetagameData.h"

#include <algorithm>
#include <utility>

namespace Metagame::MetagameTablesData {

const SettingData* MetagameData::FindSetting(std::string_view paramID) const {
    if (!Settings) {
        return nullptr;
    }
    const auto found = std::find_if(Settings->begin(), Settings->end(),
                                    [paramID](const SettingData& row) { return row.ParametrID() == paramID; });
    // Points into the Settings vector, so it is good only until that table is changed or replaced.
    return found == Settings->end() ? nullptr : &*found;
}

std::int32_t MetagameData::GetSettingIntParametr(std::string_view paramID, std::int32_t value) const {
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? value : row->GetValueInt(value);
}

float MetagameData::GetSettingFloatParametr(std::string_view paramID, float value) const {
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? value : row->GetValueFloat(value);
}

std::vector<std::int32_t> MetagameData::GetSettingIntArrayParametr(std::string_view paramID,
                                                                   std::vector<std::int32_t> value) const {
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? value : row->GetValueIntArray(std::move(value));
}

std::optional<std::string> MetagameData::GetSettingStringParametr(std::string_view paramID) const {
    // Checked here because FindSetting returns null both for a missing table and for a missing
    // row, and this getter must tell them apart: nullopt for the first, empty text for the second.
    if (!Settings) {
        return std::nullopt;
    }
    const SettingData* row = FindSetting(paramID);
    return row == nullptr ? std::string() : row->GetValueString();
}

} // namespace Metagame::MetagameTablesData
