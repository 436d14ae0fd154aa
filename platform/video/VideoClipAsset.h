#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"
#include "platform/video/VideoClip.h"

#include <memory>
#include <string>

namespace Engine::Video {

// A video stored in a content package ("<path>.asset.json" of type "VideoClip"), named after the asset. With frames,
// `frameCount` images "<frames>/Frame_000", "<frames>/Frame_001", … of width x height pixels shown `frameRate` a
// second, the length following from them:
//
// {"frames": "Video/Intro", "frameCount": 24, "frameRate": 8, "width": 160, "height": 90}
//
// Without frames only the length counts, {"length": 12.5}.
class VideoClipAsset : public Engine::DataAsset {
public:
    // Built on first use and shared by every player of it; null (logged by the reader of the field that names it)
    // when the stored values can't make a clip.
    const std::shared_ptr<VideoClip>& clip();

    HALVO_FIELDS(VideoClipAsset, HALVO_FIELD(_length, "length"), HALVO_FIELD(_frames, "frames"),
                 HALVO_FIELD(_frameCount, "frameCount"), HALVO_FIELD(_frameRate, "frameRate"),
                 HALVO_FIELD(_width, "width"), HALVO_FIELD(_height, "height"))

private:
    double _length = 1.0;
    std::string _frames;
    int _frameCount = 0;
    double _frameRate = 0.0;
    int _width = 0;
    int _height = 0;
    std::shared_ptr<VideoClip> _clip;
};

} // namespace Engine::Video
