#pragma once

#include <string>

namespace Engine::Render {

// A texture as the headless renderer knows it: a name and a size in pixels. Shared by sprites and materials
// through std::shared_ptr.
class Texture2D {
public:
    // Throws unless both sizes are positive.
    Texture2D(std::string name, int width, int height);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::string _name;
    int _width;
    int _height;
};

} // namespace Engine::Render
