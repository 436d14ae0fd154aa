#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine

namespace Metagame::Offers {

// One character a preview camera can show, chosen by its key.
class HeroRenderTextureViewBase : public Engine::Component {
public:
    const std::string& heroKey() const { return _heroKey; }
    // Whether `key` is this view's key (exact).
    bool IsHero(std::string_view key) const { return key == _heroKey; }
    // Shows or hides the character's object.
    void SetEnable(bool value);

    void SetHeroKey(std::string key) { _heroKey = std::move(key); }
    Engine::SceneObject* hero() const { return _hero.Get(); }
    void SetHero(Engine::SceneObject* hero) { _hero = hero; }
    // The character's animator, found on its object when the view starts; none before or without one.
    Engine::Animator* animator() const { return _animator.Get(); }

    HALVO_FIELDS(HeroRenderTextureViewBase, HALVO_FIELD(_heroKey, "_heroKey"), HALVO_FIELD(_hero, "_hero"))

protected:
    void Start() override;

private:
    std::string _heroKey;
    Engine::ObjectRef<Engine::SceneObject> _hero;
    Engine::ObjectRef<Engine::Animator> _animator;
};

} // namespace Metagame::Offers
