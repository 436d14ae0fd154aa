#pragma once

#include "platform/runtime/JsonFwd.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Video {

// A video: a name and a length, and the frames it shows, images named as textures are (see TextureStore.h) drawn at
// a fixed rate. A clip without frames only keeps time. Immutable; shared by every player of it.
class VideoClip {
public:
    // A clip that only keeps time. Throws unless the length is positive.
    VideoClip(std::string name, double lengthSeconds);
    // A clip of `frames` images of width x height pixels, `frameRate` a second; its length is frames / rate.
    // Throws for no frames, a rate not above 0 or a size below 1.
    VideoClip(std::string name, std::vector<std::string> frames, double frameRate, int width, int height);

    // The image of frame `index` (counted from 0) of a clip whose frames lie in `folder`: "<folder>/Frame_007".
    static std::string FrameName(std::string_view folder, int index);

    const std::string& name() const { return _name; }
    double length() const { return _length; }
    double frameRate() const { return _frameRate; }
    int frameCount() const { return static_cast<int>(_frames.size()); }
    int width() const { return _width; }
    int height() const { return _height; }
    // The frame shown at `seconds` from the start, clamped to the clip; -1 without frames.
    int FrameAt(double seconds) const;
    // The sprite of one frame, the whole image; built on first use. Null without frames or out of range.
    const UI::SpriteRef& FrameSprite(int index) const;

private:
    std::string _name;
    double _length;
    double _frameRate = 0.0;
    int _width = 0;
    int _height = 0;
    std::vector<std::string> _frames;
    mutable std::vector<UI::SpriteRef> _sprites;
};

// File form of clip fields in HALVO_FIELDS: null, or a reference to a VideoClip asset (see VideoClipAsset.h) written
// as other asset references are, {"asset": "Video/Intro"}. One that can't be found is logged and read as no clip.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<VideoClip>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<VideoClip>& value);

} // namespace Engine::Video
