/*
 * On start, gives each effect template that still resolves a new pool under its name.
 */
#include "game/EffectsManager.h"

#include "platform/engine/SceneObject.h"

namespace Game::Effects {

void EffectsManager::Start() {
    for (const auto& reference : _prototips)
        if (Engine::Transform* prototype = reference.Get())
            _itemPools[prototype->name()] = std::make_unique<Pool>();
}

} // namespace Game::Effects
