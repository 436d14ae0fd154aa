/*
 * Switches the shared character preview on or off and hands equipment to the view that matches the
 * current key. The key is looked up on each call, so setting a new one changes nothing on screen
 * until SetEnabled or EquipHero runs again.
 */
#include "metagame/offers/HeroRenderTextureService.h"

#include "metagame/offers/HeroRenderTextureView.h"
#include "metagame/offers/OfferItem.h"
#include "platform/render/Camera.h"

namespace Metagame::Offers {

void HeroRenderTextureService::SetCamera(Engine::Render::Camera* camera) {
    _camera = camera;
}

void HeroRenderTextureService::SetHeroes(std::vector<HeroRenderTextureViewBase*> heroes) {
    _heroes.assign(heroes.begin(), heroes.end());
}

void HeroRenderTextureService::SetEnabled(bool value) {
    if (Engine::Render::Camera* camera = _camera.Get())
        camera->SetEnabled(value);
    // Switching on also visits the views that don't match, so the one shown for an earlier key is
    // switched off.
    for (const auto& view : _heroes)
        if (HeroRenderTextureViewBase* hero = view.Get())
            hero->SetEnable(value && hero->IsHero(_heroKey));
}

void HeroRenderTextureService::EquipHero(const std::vector<OfferItem>& items) {
    if (auto* hero = dynamic_cast<HeroRenderTextureView*>(GetRenderTextureView()))
        hero->Equip(items);
}

HeroRenderTextureViewBase* HeroRenderTextureService::GetRenderTextureView() const {
    for (const auto& view : _heroes)
        if (HeroRenderTextureViewBase* hero = view.Get(); hero && hero->IsHero(_heroKey))
            return hero;
    return nullptr;
}

} // namespace Metagame::Offers
