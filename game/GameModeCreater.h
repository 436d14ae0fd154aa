#pragma once

#include "game/modes/CreateModeInfo.h"
#include "game/modes/IGameModeController.h"

#include "core/utils/IDisposable.h"

#include <memory>
#include <vector>

namespace Game::GameModes {

// Builds the mode of a mission by its type: one factory per mission type, indexed by the type's number.
class GameModeCreater : public Halvo::Core::IDisposable {
public:
    using ModeCreator = std::unique_ptr<IGameModeController> (*)(const CreateModeInfo& info);

    GameModeCreater();
    ~GameModeCreater() override = default;

    // A new mode for the record's mission type; none without a record or a hand-over record, for a type outside
    // the table, or once disposed.
    virtual std::unique_ptr<IGameModeController> CreateMode(const CreateModeInfo* info);
    // Drops the factories; the creater makes no mode afterwards.
    void Dispose() override;

private:
    std::vector<ModeCreator> _modeCreators;
};

} // namespace Game::GameModes
