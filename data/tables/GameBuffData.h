#pragma once

#include "data/tables/GameBuffActions.h"
#include "data/tables/GameBuffType.h"
#include "platform/runtime/Record.h"

#include <functional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// One perk and its parameters: a cell of "ParamName:value" lines.
class GameBuffData {
public:
    MetagameTablesData::GameBuffType GetGameBuffType() const { return _gameBuffType; }
    void SetGameBuffType(MetagameTablesData::GameBuffType value) { _gameBuffType = value; }
    // Localisation term of the perk's description; it takes the perk's parameter as its one argument.
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    const std::string& Param() const { return _param; }
    void SetParam(std::string value) { _param = std::move(value); }

    // The value of the first line keyed by the parameter's name that reads as a float in the current culture; 0
    // when there is none.
    float GetParam(GameBuffParamType paramType) const;

    // The controllers' reactions to the perk (GameBuffActions). Rows are read-only tables; their reactions are
    // run-time state, so registering works on a const row.
    [[nodiscard]] Runtime::ScopedSubscription RegisterActivationAction(GameBuffActions::Mode mode,
                                                                       std::function<void(bool)> action) const {
        return _actions.RegisterActivationAction(mode, std::move(action));
    }
    [[nodiscard]] Runtime::ScopedSubscription RegisterDailyAction(GameBuffActions::Mode mode,
                                                                  std::function<void()> action) const {
        return _actions.RegisterDailyAction(mode, std::move(action));
    }
    void ActivationAction(bool enable) const { _actions.ActivationAction(enable); }
    void DailyAction() const { _actions.DailyAction(); }
    const GameBuffActions& actions() const { return _actions; }

    HALVO_FIELDS(GameBuffData, HALVO_FIELD(_gameBuffType, "_gameBuffType"), HALVO_FIELD(_description, "Description"),
                 HALVO_FIELD(_param, "_param"))

private:
    MetagameTablesData::GameBuffType _gameBuffType = MetagameTablesData::GameBuffType::FastChests;
    std::string _description;
    std::string _param;
    mutable GameBuffActions _actions;
};

} // namespace Metagame::MetagameTablesData
