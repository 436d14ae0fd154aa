/*
 * Resolves each reference right before switching its object, so an entry whose object is gone by
 * its turn is skipped.
 */
#include "game/utilites/ObjectSwitcher.h"

namespace Game::Utilites {

void ObjectSwitcher::Awake() {
    for (const auto& reference : _enableObjects)
        if (Engine::Transform* transform = reference.Get())
            transform->sceneObject().SetActive(true);
    for (const auto& reference : _disableObjects)
        if (Engine::Transform* transform = reference.Get())
            transform->sceneObject().SetActive(false);
}

} // namespace Game::Utilites
