/*
 * Forwards trigger contacts to the enter and exit events after one shared filter, and reports
 * unusable layer entries when the component wakes.
 */
#include "game/utilites/TriggerActivator.h"

#include "game/sources/utilites/PhysicsUtils.h"

#include "platform/runtime/Log.h"

#include <algorithm>

namespace Game::Utilites {
namespace {

bool IsLayer(Assets::Sources::Game::Utilites::GameLayer gameLayer) {
    const int value = static_cast<int>(gameLayer);
    // Count is the upper bound and not a layer, so it is refused along with negative values.
    return value >= 0 && value < static_cast<int>(Assets::Sources::Game::Utilites::GameLayer::Count);
}

} // namespace

void TriggerActivator::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (Passes(other))
        _enterEvent.Invoke(other);
}

void TriggerActivator::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (Passes(other))
        _exitEvent.Invoke(other);
}

bool TriggerActivator::Passes(const Engine::Physics2D::Collider2D& other) const {
    if (_exceptTrigger && !other.isTrigger())
        return false;
    // With the layer filter off, _layers is ignored; with it on, an empty list lets nothing
    // through.
    if (!_includeLayers)
        return true;
    const int layer = other.sceneObject().layer();
    return std::any_of(_layers.begin(), _layers.end(), [layer](GameLayer gameLayer) {
        // The range check comes first so that GetLayer is not asked about a value outside the
        // enum's layers.
        return IsLayer(gameLayer) && Assets::Sources::Game::Utilites::PhysicsUtils::GetLayer(gameLayer) == layer;
    });
}

// Bad entries are just logged and stay in the list; Passes skips them on each contact.
void TriggerActivator::Awake() {
    for (GameLayer gameLayer : _layers)
        if (!IsLayer(gameLayer))
            Runtime::Log::Error("TriggerActivator '" + name() + "': " + Runtime::EnumName(gameLayer) +
                                " is not a game layer; it matches no collider");
}

} // namespace Game::Utilites
