#pragma once

#include "game/shared/NavigationMapType.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "platform/runtime/Delegate.h"

namespace Game::GameModes {

// The fail window's input: the consumables it may give back, an action run when it opens (none from the hero),
// and where the player leaves for.
struct MissionFailInfo {
    Assets::Sources::Game::Utilites::MissionFailViewInfo ItemsRevertInfo;
    Runtime::Delegate<void()> openFinishWindow;
    Runtime::Delegate<void(Game::NavigationMapType)> openScene;
};

} // namespace Game::GameModes
