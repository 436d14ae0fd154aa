#pragma once

#include "platform/render/Texture2D.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Engine::Render {

// A texture a camera draws into. Headless it is its size; the window gives it pixels when a camera targets it.
// Temporary ones come from a process-wide pool: GetTemporary hands out a free texture of the same size and depth
// or makes one, ReleaseTemporary gives it back, so a texture taken and released every frame is made once.
class RenderTexture : public Texture2D {
public:
    // Free textures kept in the pool; the oldest free one goes when one more is released.
    static constexpr int MaxFreeTemporaries = 8;

    // Throws unless both sizes are positive.
    RenderTexture(int width, int height, int depth = 0);

    // Bits of the depth buffer (0: none).
    int depth() const { return _depth; }
    // Whether it came from GetTemporary.
    bool isTemporary() const { return _temporary; }

    // Throws unless both sizes are positive.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    // Null is ignored. Throws for a texture that is not a temporary one handed out and not yet released.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures handed out and not released, and those waiting in the pool.
    static int temporaryInUseCount();
    static int temporaryFreeCount();

private:
    int _depth;
    bool _temporary = false;
};

// File form of render-texture fields: the field makes its own texture, so it is written as its sizes,
// {"width": 512, "height": 512, "depth": 16} (depth optional, 0 by default), or null for none; sizes that are not
// positive or a value of another shape fail to read.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<RenderTexture>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<RenderTexture>& value);

} // namespace Engine::Render
