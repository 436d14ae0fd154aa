/*
 * Looks the spring up afresh on each call, from controller to hero to spring, so no pointer is
 * kept that a change of hero could leave stale.
 */
#include "game/utilites/SpringSetter.h"

#include "game/utilites/Spring.h"

namespace Game::Utilites {

Spring* SpringSetter::HeroSpring() const {
    IPlayerSource* source = _gameController.Get();
    ISpringHolder* hero = source ? source->currentPlayer() : nullptr;
    return hero ? hero->GetSpring() : nullptr;
}

void SpringSetter::Apply() {
    if (Spring* spring = HeroSpring())
        spring->SetSettings(_springSettings);
}

void SpringSetter::Reset() {
    if (Spring* spring = HeroSpring())
        spring->ResetSettings();
}

} // namespace Game::Utilites
