#pragma once

#include "data/tables/IMissionData.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData::Import {

// A column that fills a row through a setter rather than a stored field: a public property that a sheet fills by
// its name but the asset does not keep as such (a mission's LevelID, which linking turns into the stored level
// index; a list cell the row parses into its stored list). The cell's text is handed over as it stands.
template <class Row> struct ColumnProperty {
    std::string_view column;
    void (*set)(Row& row, std::string_view text);
};

// The column properties of a row type: LevelID and RewardID of the rows that link to level and reward rows. A
// specialisation (MetagameDataColumns.h) adds the properties of a row of its own, keeping these.
template <class Row> struct ColumnProperties {
    static std::vector<ColumnProperty<Row>> Get() {
        std::vector<ColumnProperty<Row>> properties;
        if constexpr (std::derived_from<Row, ILevelData>)
            properties.push_back(
                {"LevelID", [](Row& row, std::string_view text) { row.SetLevelID(std::string(text)); }});
        if constexpr (std::derived_from<Row, IRewardData>)
            properties.push_back(
                {"RewardID", [](Row& row, std::string_view text) { row.SetRewardID(std::string(text)); }});
        return properties;
    }
};

} // namespace Metagame::MetagameTablesData::Import
