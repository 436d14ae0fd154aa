/*
 * Stores the raid counts of one player level as plain numbers; the drawing itself happens
 * elsewhere. Each difficulty has a count and a bonus member joined by the same suffix, and a
 * single limit covers the bonuses of all five. The setters store values as given, with no range
 * check.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// How many raid missions of each difficulty (1 to 5) are offered at a player level (table `Raids`): the count of a
// difficulty is always drawn, its bonus entries go into one bag from which at most `_maxBonuses` are drawn.
class RaidData {
public:
    std::int32_t PlayerLevel() const { return _playerLevel; }
    void SetPlayerLevel(std::int32_t value) { _playerLevel = value; }
    // Entries of this difficulty that are drawn regardless of the bonus limit. With counts 2, 1,
    // 0, 0, 0 three missions are certain.
    std::int32_t CountDifficulty_1() const { return _countDifficulty_1; }
    void SetCountDifficulty_1(std::int32_t value) { _countDifficulty_1 = value; }
    // Entries this difficulty adds to the shared bag, not missions it is sure to get.
    std::int32_t BonusDifficulty_1() const { return _bonusDifficulty_1; }
    void SetBonusDifficulty_1(std::int32_t value) { _bonusDifficulty_1 = value; }
    std::int32_t CountDifficulty_2() const { return _countDifficulty_2; }
    void SetCountDifficulty_2(std::int32_t value) { _countDifficulty_2 = value; }
    std::int32_t BonusDifficulty_2() const { return _bonusDifficulty_2; }
    void SetBonusDifficulty_2(std::int32_t value) { _bonusDifficulty_2 = value; }
    std::int32_t CountDifficulty_3() const { return _countDifficulty_3; }
    void SetCountDifficulty_3(std::int32_t value) { _countDifficulty_3 = value; }
    std::int32_t BonusDifficulty_3() const { return _bonusDifficulty_3; }
    void SetBonusDifficulty_3(std::int32_t value) { _bonusDifficulty_3 = value; }
    std::int32_t CountDifficulty_4() const { return _countDifficulty_4; }
    void SetCountDifficulty_4(std::int32_t value) { _countDifficulty_4 = value; }
    std::int32_t BonusDifficulty_4() const { return _bonusDifficulty_4; }
    void SetBonusDifficulty_4(std::int32_t value) { _bonusDifficulty_4 = value; }
    std::int32_t CountDifficulty_5() const { return _countDifficulty_5; }
    void SetCountDifficulty_5(std::int32_t value) { _countDifficulty_5 = value; }
    std::int32_t BonusDifficulty_5() const { return _bonusDifficulty_5; }
    void SetBonusDifficulty_5(std::int32_t value) { _bonusDifficulty_5 = value; }
    // Limits the bonus draws over all difficulties together, not for each one. With bonuses 1, 1,
    // 1, 0, 0 and a limit of 2 the bag holds three entries and at most two are drawn; with the
    // counts 2, 1, 0, 0, 0 that makes five missions at most.
    std::int32_t MaxBonuses() const { return _maxBonuses; }
    void SetMaxBonuses(std::int32_t value) { _maxBonuses = value; }

    // Each difficulty takes two lines here. A sixth would need both lines, two members and their
    // accessors, and the code that draws the raids would have to read them.
    HALVO_FIELDS(
        RaidData, HALVO_FIELD(_playerLevel, "_playerLevel"), HALVO_FIELD(_countDifficulty_1, "_countDifficulty_1"),
        HALVO_FIELD(_bonusDifficulty_1, "_bonusDifficulty_1"), HALVO_FIELD(_countDifficulty_2, "_countDifficulty_2"),
        HALVO_FIELD(_bonusDifficulty_2, "_bonusDifficulty_2"), HALVO_FIELD(_countDifficulty_3, "_countDifficulty_3"),
        HALVO_FIELD(_bonusDifficulty_3, "_bonusDifficulty_3"), HALVO_FIELD(_countDifficulty_4, "_countDifficulty_4"),
        HALVO_FIELD(_bonusDifficulty_4, "_bonusDifficulty_4"), HALVO_FIELD(_countDifficulty_5, "_countDifficulty_5"),
        HALVO_FIELD(_bonusDifficulty_5, "_bonusDifficulty_5"), HALVO_FIELD(_maxBonuses, "_maxBonuses"))

private:
    std::int32_t _playerLevel = 0;
    // Zero adds nothing to the draw, so a difficulty left at its defaults is not offered.
    std::int32_t _countDifficulty_1 = 0;
    std::int32_t _bonusDifficulty_1 = 0;
    std::int32_t _countDifficulty_2 = 0;
    std::int32_t _bonusDifficulty_2 = 0;
    std::int32_t _countDifficulty_3 = 0;
    std::int32_t _bonusDifficulty_3 = 0;
    std::int32_t _countDifficulty_4 = 0;
    std::int32_t _bonusDifficulty_4 = 0;
    std::int32_t _countDifficulty_5 = 0;
    std::int32_t _bonusDifficulty_5 = 0;
    // At the default of zero no bonus is drawn, whatever the bonus members hold.
    std::int32_t _maxBonuses = 0;
};

} // namespace Metagame::MetagameTablesData
