#pragma once

namespace Game::Level {

// The level's map pictures (a data asset: Map, Path, BaseScale), in LevelModel.h.
class LevelModel;

// The scene's level context, which the mission controller finds by this interface at scene start and whose model
// it serves to the minimap and the level map. Implemented by LevelContext.
class ILevelContext {
public:
    virtual ~ILevelContext() = default;
    // None when the context names no model.
    virtual LevelModel* GetLevelModel() = 0;
};

} // namespace Game::Level
