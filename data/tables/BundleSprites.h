#pragma once

#include "data/tables/LoaderWrapper.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace Metagame::MetagameTablesData::BundleSprites {

// The sprite a package holds under the name; null (and nothing logged) for no package, an empty name or a name
// the package doesn't hold: the UI then shows nothing.
std::shared_ptr<Engine::Render::Sprite> LoadSprite(Engine::AssetBundle* assetBundle, const std::string& name);
// A new wrapper over that sprite (a wrapper over nothing when there is none).
std::shared_ptr<SpriteLoaderWrapper> LoadSpriteWrapper(Engine::AssetBundle* assetBundle, const std::string& name);
// The same for textures.
std::shared_ptr<TextureLoaderWrapper> LoadTextureWrapper(Engine::AssetBundle* assetBundle, const std::string& name);

} // namespace Metagame::MetagameTablesData::BundleSprites
