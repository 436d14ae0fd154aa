#pragma once

#include "game/shared/ILevelObjectInfo.h"

namespace Game {

// What level objects find in the scene's service locator to announce themselves to the HUD. Implemented by the
// mission flow's GameController, which binds itself when the scene's services start.
class IObjectCollecter {
public:
    virtual ~IObjectCollecter() = default;
    // None is ignored.
    virtual void AddObjectToGameController(ILevelObjectInfo* obj) = 0;
};

} // namespace Game
