#pragma once

#include "data/models/TutorialStepType.h"
#include "game/shared/IBossHUD.h"
#include "game/units/enemies/IEnemyGameController.h"

#include <string>

namespace Game::Units::Enemies::EntBoss {

// What a boss uses of the mission controller GameController beyond an ordinary enemy: its HUD panel, the
// tutorial's progress and the boss music. Implemented by the mission flow's GameController.
class IBossGameController : public IEnemyGameController {
public:
    // None in a mission without a HUD.
    virtual UI::IBossHUD* GetBossHUD() = 0;
    virtual bool IsTutorialStepFinished(Metagame::TutorialStepType tutorialStep) const = 0;
    // Plays the music model of that name instead of the level's; StopBossMusic returns to the level's.
    virtual void PlayBossMusic(const std::string& musicId) = 0;
    virtual void StopBossMusic() = 0;
};

} // namespace Game::Units::Enemies::EntBoss
