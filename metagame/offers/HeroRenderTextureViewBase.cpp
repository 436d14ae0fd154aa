/*
 * Switches the hero's object on or off and looks up its animator at Start; a hero set after that
 * does not refresh the animator.
 */
#include "metagame/offers/HeroRenderTextureViewBase.h"

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

void HeroRenderTextureViewBase::SetEnable(bool value) {
    if (Engine::SceneObject* hero = _hero.Get())
        hero->SetActive(value);
}

void HeroRenderTextureViewBase::Start() {
    if (Engine::SceneObject* hero = _hero.Get())
        _animator = hero->GetComponent<Engine::Animator>();
}

} // namespace Metagame::Offers
