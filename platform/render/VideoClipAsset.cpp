/*
 * Makes the clip on the first request and shares it with later callers.
 */
#include "platform/render/VideoClipAsset.h"

namespace Engine::Render {

const std::shared_ptr<VideoClip>& VideoClipAsset::clip() {
    if (!_clip && _length > 0.0)
        _clip = std::make_shared<VideoClip>(name(), _length);
    return _clip;
}

} // namespace Engine::Render
