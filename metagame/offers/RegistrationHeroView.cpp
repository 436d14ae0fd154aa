/*
 * Enters the character-preview components and the render-texture pool types in the component
 * registry, each under a fixed name. The function keeps no state of its own and makes one registry
 * call per type, so a component added to this group needs its own line here.
 */
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/HeroRenderTextureView.h"
#include "metagame/offers/HeroRenderTextureViewBase.h"
#include "metagame/offers/PlayerHelperRenderTextureView.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/RenderTexturePool.h"
#include "metagame/offers/RenderTextureView.h"

#include "data/tables/MetagameData.h"
#include "game/player/PlayerSettingsModel.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/RawImage.h"

namespace Metagame::Offers {

void RegisterHeroViewTypes() {
    using Engine::ComponentRegistry;
    // The name is a literal, not derived from the class, so renaming the class leaves the
    // registered name as it was.
    ComponentRegistry::Register<HeroRenderTextureService>("HeroRenderTextureService");
    ComponentRegistry::Register<HeroRenderTextureViewBase>("HeroRenderTextureViewBase");
    ComponentRegistry::Register<HeroRenderTextureView>("HeroRenderTextureView");
    ComponentRegistry::Register<PlayerHelperRenderTextureView>("PlayerHelperRenderTextureView");
    // The pool and its view live in the nested HeroView namespace, which the registered names
    // leave out.
    ComponentRegistry::Register<HeroView::RenderTexturePool>("RenderTexturePool");
    ComponentRegistry::Register<HeroView::RenderTextureView>("RenderTextureView");
}

} // namespace Metagame::Offers
