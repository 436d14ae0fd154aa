/*
 * Turns one direction into two opposite active flags, so every value other than ToTournament shows
 * the treasury button and hides the town one.
 */
#include "game/presentation/ToTreasuresButtonController.h"

namespace UI::Elements {

void ToTreasuresButtonController::Refresh(Game::CompleteDirectionType directionType) {
    const bool town = directionType == Game::CompleteDirectionType::ToTournament;
    if (Engine::SceneObject* treasury = _toTreasuryButton.Get())
        treasury->SetActive(!town);
    if (Engine::SceneObject* townButton = _toTownButton.Get())
        townButton->SetActive(town);
}

} // namespace UI::Elements
