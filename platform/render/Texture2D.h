#pragma once

#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Engine::Render {

// A texture as the headless renderer knows it: a name and a size in pixels. Shared by sprites and materials
// through std::shared_ptr.
class Texture2D {
public:
    // Throws unless both sizes are positive.
    Texture2D(std::string name, int width, int height);
    // Render textures derive from it.
    virtual ~Texture2D() = default;
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::string _name;
    int _width;
    int _height;
};

// File form of texture fields: null for none, or a reference to a Texture2D asset (see SharedAssetJson.h); a texture
// that can't be found is logged and read as none.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Texture2D>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Texture2D>& value);

} // namespace Engine::Render
