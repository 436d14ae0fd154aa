#pragma once

#include "game/shared/IMinimapObject.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"

namespace Game::Level {
class LevelModel;
}

namespace UI::Elements {

// What the minimap and the level map take from the mission controller.
class IMapGameController {
public:
    using AddMiniMapObjectAction = Runtime::Delegate<void(IMinimapObject*)>;

    virtual ~IMapGameController() = default;
    // The level centre object; null before the level is measured.
    virtual Engine::Transform* GetCenterLevel() = 0;
    virtual Game::Level::LevelModel* GetLevelModel() = 0;
    // Objects that join the level later (spawned enemies, dropped rewards).
    virtual void RegisterAddMiniMapObjectAction(const AddMiniMapObjectAction& action) = 0;
    virtual void UnregisterAddMiniMapObjectAction(const AddMiniMapObjectAction& action) = 0;
    // Not for the tournament goal modes.
    virtual bool IsNeedShowLevelPath() const = 0;
};

// The mission controller among the component's parents, else the scene's.
IMapGameController* FindMapGameController(const Engine::Component& from);

} // namespace UI::Elements
