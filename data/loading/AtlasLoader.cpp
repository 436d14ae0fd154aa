/*
 * Connects to the engine's atlas requests in OnEnable, disconnects in OnDisable, and answers each
 * request by loading the asset named by the tag.
 */
#include "data/loading/AtlasLoader.h"

#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/runtime/Log.h"

namespace Data {

void AtlasLoader::OnEnable() {
    // The handler captures this, so the connection must not outlive the component; OnDisable
    // resets it.
    _request = Engine::Render::SpriteAtlasManager::atlasRequested().Connect(
        [this](const std::string& tag, const Engine::Render::SpriteAtlasManager::Callback& callback) {
            RequestAtlas(tag, callback);
        });
}

void AtlasLoader::OnDisable() {
    _request.Reset();
}

void AtlasLoader::RequestAtlas(const std::string& atlasTag,
                               const Engine::Render::SpriteAtlasManager::Callback& callback) {
    Runtime::Log::Info("Atlas requested " + atlasTag);
    Engine::Render::SpriteAtlas* atlas = nullptr;
    // A missing bundle, a failed load and an asset of another type all leave atlas null, and the
    // callback still receives that null as its answer.
    if (auto* bundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle())
        if (std::string error;
            auto* found = bundle->TryLoadAsset(atlasTag, Engine::AssetTypeOf<Engine::Render::SpriteAtlas>(), error))
            atlas = dynamic_cast<Engine::Render::SpriteAtlas*>(found);
    if (!atlas)
        Runtime::Log::Info("Atlas response is null");
    else
        Runtime::Log::Info("Atlas response " + atlasTag);
    if (callback)
        callback(atlas);
}

} // namespace Data
