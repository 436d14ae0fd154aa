#pragma once

#include "data/tables/SpecialModifierType.h"
#include "data/tables/IniPair.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {

// One effect cell read: the effect and the values of all its lines, in order.
struct SpecialModifierParamInfo {
    GameTournament::SpecialModifierType SpecialModifierType = GameTournament::SpecialModifierType::EnemyHp;
    std::vector<float> parametrs;

    bool operator==(const SpecialModifierParamInfo&) const = default;
};

// A modifier chosen for a mission with its parameter and count.
struct SpecialModifierMissionData {
    std::string ModifierID;
    std::int32_t Param = 0;
    std::int32_t Count = 0;

    HALVO_FIELDS(SpecialModifierMissionData, HALVO_FIELD(ModifierID, "ModifierID"), HALVO_FIELD(Param, "Param"),
                 HALVO_FIELD(Count, "Count"))
};

// A modifier that tournament missions may be played with: up to four effect cells and a description whose
// placeholders take the cells' values. An effect cell's first line is "EffectType:value", each further line
// "anyKey:value"; the values of factor effects are percents.
class SpecialModifierData {
public:
    SpecialModifierData() = default;

    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    const std::string& Param1() const { return _param1; }
    void SetParam1(std::string value) { _param1 = std::move(value); }
    const std::string& Param2() const { return _param2; }
    void SetParam2(std::string value) { _param2 = std::move(value); }
    const std::string& Param3() const { return _param3; }
    void SetParam3(std::string value) { _param3 = std::move(value); }
    const std::string& Param4() const { return _param4; }

    std::optional<SpecialModifierParamInfo> GetParam1() const { return GetParam(_param1); }
    std::optional<SpecialModifierParamInfo> GetParam2() const { return GetParam(_param2); }
    std::optional<SpecialModifierParamInfo> GetParam3() const { return GetParam(_param3); }
    std::optional<SpecialModifierParamInfo> GetParam4() const { return GetParam(_param4); }
    // Nothing for an empty cell; for a cell whose first key is no effect or with a value that is no integer,
    // nothing and a logged error.
    static std::optional<SpecialModifierParamInfo> GetParam(std::string_view cell);

    std::optional<std::vector<IniPair>> GetParametr1() const { return GetParametr(_param1); }
    std::optional<std::vector<IniPair>> GetParametr2() const { return GetParametr(_param2); }
    std::optional<std::vector<IniPair>> GetParametr3() const { return GetParametr(_param3); }
    std::optional<std::vector<IniPair>> GetParametr4() const { return GetParametr(_param4); }
    // The cell's pairs; nothing for an empty cell.
    static std::optional<std::vector<IniPair>> GetParametr(std::string_view cell);

    // The translated description with the absolute integer values of the cells, up to the first empty one, as its
    // arguments; the texts are kept in ParameterTexts.
    std::string GetDescription();
    // Run time: the values last put into the description.
    const std::vector<std::string>& ParameterTexts() const { return _parameterTexts; }

    HALVO_FIELDS(SpecialModifierData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_description, "_description"),
                 HALVO_FIELD(_param1, "_param1"), HALVO_FIELD(_param2, "_param2"), HALVO_FIELD(_param3, "_param3"),
                 HALVO_FIELD(_param4, "_param4"))

private:
    std::string _id;
    std::string _description;
    std::string _param1;
    std::string _param2;
    std::string _param3;
    std::string _param4;
    std::vector<std::string> _parameterTexts;
};

} // namespace Metagame::MetagameTablesData::GameTournament
