/*
 * Raises the listeners' event for a matching entry: with Layer 16, layer 20 passes (16 & 20 is 16)
 * and layer 8 does not.
 */
#include "game/tutorial/TutorialTrigger.h"

namespace Game::Tutorial {

void TutorialTrigger::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if ((Layer & other.sceneObject().layer()) != 0)
        _action.Raise();
}

} // namespace Game::Tutorial
