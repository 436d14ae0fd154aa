#pragma once

#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Engine::Render {

// A video as the headless player knows it: a name and a length.
class VideoClip {
public:
    // Throws unless the length is positive.
    VideoClip(std::string name, double lengthSeconds);

    const std::string& name() const { return _name; }
    double length() const { return _length; }

private:
    std::string _name;
    double _length;
};

// File form of clip fields in HALVO_FIELDS: null, or a reference to a VideoClip asset (see VideoClipAsset.h) written
// as other asset references are, {"asset": "intro/Intro"}. One that can't be found is logged and read as no clip.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<VideoClip>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<VideoClip>& value);

} // namespace Engine::Render
