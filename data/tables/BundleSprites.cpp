/*
 * Looks up sprites and textures in an asset bundle by name, with one shared helper that turns
 * every kind of miss into null before anything is loaded.
 */
#include "data/tables/BundleSprites.h"

namespace Metagame::MetagameTablesData::BundleSprites {
namespace {

template <typename T> typename LoaderAsset<T>::Type* Find(Engine::AssetBundle* assetBundle, const std::string& name) {
    // The null test must come first, since Contains is called through the pointer.
    if (assetBundle == nullptr || name.empty() || !assetBundle->Contains(name)) {
        return nullptr;
    }
    // Loads the type LoaderAsset maps T to, which may differ from T; LoadSprite converts it with
    // From.
    return assetBundle->LoadAsset<typename LoaderAsset<T>::Type>(name);
}

} // namespace

std::shared_ptr<Engine::Render::Sprite> LoadSprite(Engine::AssetBundle* assetBundle, const std::string& name) {
    return LoaderAsset<Engine::Render::Sprite>::From(Find<Engine::Render::Sprite>(assetBundle, name));
}

std::shared_ptr<SpriteLoaderWrapper> LoadSpriteWrapper(Engine::AssetBundle* assetBundle, const std::string& name) {
    return std::make_shared<SpriteLoaderWrapper>(LoadSprite(assetBundle, name));
}

std::shared_ptr<TextureLoaderWrapper> LoadTextureWrapper(Engine::AssetBundle* assetBundle, const std::string& name) {
    return std::make_shared<TextureLoaderWrapper>(Find<Engine::Render::Texture2D>(assetBundle, name));
}

} // namespace Metagame::MetagameTablesData::BundleSprites
