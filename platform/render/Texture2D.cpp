/*
 * Refuses textures without a positive size, and reads and writes texture fields as references to
 * texture assets through the shared asset helpers.
 */
#include "platform/render/Texture2D.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/render/TextureAsset.h"

#include <stdexcept>

namespace Engine::Render {

Texture2D::Texture2D(std::string name, int width, int height)
    : _name(std::move(name))
    , _width(width)
    , _height(height) {
    // The message uses the member _name, as the parameter has already been moved from.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture2D: '" + _name + "' needs a positive width and height");
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Texture2D>& value, std::string& error) {
    auto share = [](TextureAsset& asset, std::string& reason) {
        // Set before the texture is asked for, so the reason is ready if the asset returns null.
        reason = "its sizes are not positive";
        return asset.texture();
    };
    return Detail::ReadSharedAsset<TextureAsset>(in, AssetTypeOf<TextureAsset>(), "texture", share, value, error);
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Texture2D>& value) {
    Detail::WriteSharedAssetReference(out, value.get());
}

} // namespace Engine::Render
