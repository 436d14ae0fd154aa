/*
 * Builds the clip from the stored fields on first request and keeps it; a null result is not
 * remembered, so the next call tries again.
 */
#include "platform/video/VideoClipAsset.h"

#include <vector>

namespace Engine::Video {

const std::shared_ptr<VideoClip>& VideoClipAsset::clip() {
    if (_clip)
        return _clip;
    if (_frameCount > 0) {
        // Covers what the VideoClip constructor would throw for, so unusable values give null
        // instead.
        if (_frames.empty() || !(_frameRate > 0.0) || _width < 1 || _height < 1)
            return _clip;
        std::vector<std::string> frames;
        frames.reserve(static_cast<std::size_t>(_frameCount));
        for (int i = 0; i < _frameCount; ++i)
            frames.push_back(VideoClip::FrameName(_frames, i));
        _clip = std::make_shared<VideoClip>(name(), std::move(frames), _frameRate, _width, _height);
    } else if (_length > 0.0) {
        _clip = std::make_shared<VideoClip>(name(), _length);
    }
    return _clip;
}

} // namespace Engine::Video
