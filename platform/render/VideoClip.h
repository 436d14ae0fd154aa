#pragma once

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

} // namespace Engine::Render
