#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/render/VideoClip.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Engine::Render {

// A video stored in a content package ("<path>.asset.json" of type "VideoClip"), named after the asset:
//
// {"length": 12.5}
class VideoClipAsset : public Engine::DataAsset {
public:
    // Built on first use and shared by every player of it; null when the length is not above 0.
    const std::shared_ptr<VideoClip>& clip();

    HALVO_FIELDS(VideoClipAsset, HALVO_FIELD(_length, "length"))

private:
    double _length = 1.0;
    std::shared_ptr<VideoClip> _clip;
};

} // namespace Engine::Render
