/*
 * Refuses clips without a positive length, and reads and writes clip fields as references to clip
 * assets through the shared asset helpers.
 */
#include "platform/render/VideoClip.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/render/VideoClipAsset.h"

#include <stdexcept>

namespace Engine::Render {

VideoClip::VideoClip(std::string name, double lengthSeconds)
    : _name(std::move(name))
    , _length(lengthSeconds) {
    // The negated test also refuses NaN, which `lengthSeconds <= 0.0` would let through.
    if (!(lengthSeconds > 0.0))
        throw std::invalid_argument("VideoClip: '" + _name + "' needs a positive length");
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<VideoClip>& value, std::string& error) {
    auto share = [](VideoClipAsset& asset, std::string& reason) {
        // Explains a null from clip(), which an asset returns when its stored length is not above
        // 0.
        reason = "its length is not above 0";
        return asset.clip();
    };
    return Detail::ReadSharedAsset<VideoClipAsset>(in, AssetTypeOf<VideoClipAsset>(), "video clip", share, value,
                                                   error);
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<VideoClip>& value) {
    Detail::WriteSharedAssetReference(out, value.get());
}

} // namespace Engine::Render
