/*
 * Replaces the generic column properties of two tournament row types, so that a cell under one of
 * these column names reaches the row's own setter as raw text. The importer's Bindings asks Get
 * for the list and lets a stored field win when it answers to the same column.
 */
#pragma once

#include "data/tables/GameTournamentMissionData.h"
#include "data/tables/GameTournamentMissionGenerationData.h"
#include "data/import/ColumnProperty.h"

#include <vector>

namespace Metagame::MetagameTablesData::Import {

// Tournament rows take their list cells as text and parse them into their stored lists.
template <> struct ColumnProperties<GameTournament::GameTournamentMissionData> {
    using Row = GameTournament::GameTournamentMissionData;
    static std::vector<ColumnProperty<Row>> Get() {
        // A specialisation takes nothing over from the primary template, so LevelID has to be
        // listed again to stay a column.
        std::vector<ColumnProperty<Row>> properties{
            {"LevelID", [](Row& row, std::string_view text) { row.SetLevelID(std::string(text)); }},
            {"GameMode", [](Row& row, std::string_view text) { row.SetGameMode(text); }},
            {"SpecialModifiers", [](Row& row, std::string_view text) { row.SetSpecialModifiers(text); }},
        };
        return properties;
    }
};

template <> struct ColumnProperties<GameTournament::GameTournamentMissionGenerationData> {
    using Row = GameTournament::GameTournamentMissionGenerationData;
    static std::vector<ColumnProperty<Row>> Get() {
        return {{"Rewards", [](Row& row, std::string_view text) { row.SetRewards(text); }}};
    }
};

} // namespace Metagame::MetagameTablesData::Import
