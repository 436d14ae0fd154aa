#include "platform/render/Registration.h"

#include "platform/engine/Resources.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/TextureAsset.h"

namespace Engine::Render {

void RegisterTypes() {
    Engine::Resources::RegisterType<SpriteAsset>("Sprite");
    Engine::Resources::RegisterType<TextureAsset>("Texture2D");
}

} // namespace Engine::Render
