/*
 * Ties the type names used in files to the C++ classes behind them, assets through Resources and
 * components through ComponentRegistry.
 */
#include "platform/render/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureAsset.h"

namespace Engine::Render {

void RegisterTypes() {
    // The string is the name files use and need not match the class: SpriteAsset goes by Sprite
    // and TextureAsset by Texture2D. Renaming one here cuts off files that use the old name.
    Engine::Resources::RegisterType<SpriteAsset>("Sprite");
    Engine::Resources::RegisterType<SpriteAtlas>("SpriteAtlas");
    Engine::Resources::RegisterType<TextureAsset>("Texture2D");
    Engine::ComponentRegistry::Register<Camera>("Camera");
    Engine::ComponentRegistry::Register<MeshFilter>("MeshFilter");
    Engine::ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    Engine::ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    // ParticleSystem::Awake adds this one itself; the entry lets files name it too.
    Engine::ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    Engine::ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

} // namespace Engine::Render
