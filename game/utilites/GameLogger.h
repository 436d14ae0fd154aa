#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Utilites {

enum class LogLayer {
    Player = 0,
    PlayerStateMachine = 1,
    Enemy = 2,
    Traps = 3,
    EventSchedule = 4,
    Weapon = 5,
    LayersCount = 6
};
HALVO_ENUM(LogLayer, Player, PlayerStateMachine, Enemy, Traps, EventSchedule, Weapon, LayersCount)

// One debug-log switch.
struct LayerLogData {
    LayerLogData() = default;
    LayerLogData(std::string name, bool value)
        : Name(std::move(name))
        , Toggle(value) {}

    std::string Name;
    bool Toggle = false;

    HALVO_FIELDS(LayerLogData, HALVO_FIELD(Name, "Name"), HALVO_FIELD(Toggle, "Toggle"))
};

// Per-layer debug-log switches of the battle. This build writes nothing: Log ignores its message whatever the
// switches say, so callers may log their steps freely.
class GameLogger : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetPath = "Assets/Configs/GameLogger.asset";

    // One switch per layer from Player to Weapon, named after it, each on.
    GameLogger();

    const std::vector<LayerLogData>& loggerList() const { return _loggerList; }

    static void Log(LogLayer /*layer*/, std::string_view /*msg*/) {}

    HALVO_FIELDS(GameLogger, HALVO_FIELD(_loggerList, "_loggerList"))

private:
    std::vector<LayerLogData> _loggerList;
};

} // namespace Game::Utilites
