#pragma once

#include "game/level/ILevelContext.h"
#include "game/level/LevelModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Level {

// The scene's level context: names the level's map pictures, which the mission controller takes at start.
class LevelContext : public Engine::Component, public ILevelContext {
public:
    Engine::ObjectRef<Game::Level::LevelModel> LevelModel;

    Game::Level::LevelModel* GetLevelModel() override { return LevelModel.Get(); }

    HALVO_FIELDS(LevelContext, HALVO_FIELD(LevelModel, "LevelModel"))
};

} // namespace Game::Level
