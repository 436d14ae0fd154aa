#pragma once

#include "data/models/GameModeType.h"
#include "data/tables/IMissionData.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {

// A goal of one tournament mission with its parameter (a time, a count).
struct GameModeMissionData {
    GameTournament::GameModeType GameModeType = GameTournament::GameModeType::FinishTime;
    std::int32_t Param = 0;

    GameModeMissionData() = default;
    GameModeMissionData(GameTournament::GameModeType gameModeType, std::int32_t param)
        : GameModeType(gameModeType)
        , Param(param) {}

    bool operator==(const GameModeMissionData&) const = default;

    HALVO_FIELDS(GameModeMissionData, HALVO_FIELD(GameModeType, "GameModeType"), HALVO_FIELD(Param, "Param"))
};

// A tournament mission: its level, difficulty, the goals it can be played with and the special modifiers allowed in
// it. The two list cells are imported as text and parsed here.
class GameTournamentMissionData : public ILevelData {
public:
    GameTournamentMissionData() = default;

    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    std::int32_t LevelIndex() const override { return _levelIndex; }
    void SetLevelIndex(std::int32_t value) override { _levelIndex = value; }
    // Not stored: the level row's id while rows are linked.
    const std::string& LevelID() const override { return _levelID; }
    void SetLevelID(std::string value) override { _levelID = std::move(value); }
    // The id of the difficulty row.
    std::int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(std::int32_t value) { _difficulty = value; }
    std::int32_t PlayerHelperChargeCount() const { return _playerHelperChargeCount; }
    void SetPlayerHelperChargeCount(std::int32_t value) { _playerHelperChargeCount = value; }

    const std::vector<GameModeMissionData>& GameModes() const { return _gameModes; }
    const std::vector<std::string>& SpecModifiers() const { return _specialModifiers; }

    // The game mode cell: "mode:param" lines; lines naming no mode or without an integer are skipped and logged.
    void SetGameMode(std::string_view text) { ParseGameMode(text); }
    void ParseGameMode(std::string_view text);
    // The modifier cell: one modifier id per line (anything after ':' is ignored).
    void SetSpecialModifiers(std::string_view text) { ParseModifiers(text); }
    void ParseModifiers(std::string_view text);

    HALVO_FIELDS(GameTournamentMissionData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_levelIndex, "_levelIndex"),
                 HALVO_FIELD(_difficulty, "_difficulty"),
                 HALVO_FIELD(_playerHelperChargeCount, "_playerHelperChargeCount"),
                 HALVO_FIELD(_gameModes, "_gameModes"), HALVO_FIELD(_specialModifiers, "_specialModifiers"))

private:
    std::string _id;
    std::string _levelID;
    std::int32_t _levelIndex = 0;
    std::int32_t _difficulty = 0;
    std::int32_t _playerHelperChargeCount = 0;
    std::vector<GameModeMissionData> _gameModes;
    std::vector<std::string> _specialModifiers;
};

} // namespace Metagame::MetagameTablesData::GameTournament
