#pragma once

namespace Metagame {
class GameProgressModel;
}

namespace Game::Tutorial {

// A level's tutorial as the mission controller starts it: found below the controller by this interface, given the
// saved game progress, then initialised. Implemented by TutorialManager (game/tutorial).
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    // None without a global data root.
    virtual void SetGameProgress(Metagame::GameProgressModel* gameProgress) = 0;
    virtual void Init() = 0;
};

} // namespace Game::Tutorial
