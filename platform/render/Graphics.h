#pragma once

#include "platform/engine/Color.h"
#include "platform/render/Material.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Render {

class RenderTexture;

// One full-screen image pass: a copy of `source` into `destination` through `material`, or a clear of
// `destination`. A null destination is the screen (the frame the drawing camera shows); a null material a plain
// scaled copy. `state` is the material as it was when the pass was made, so a pass list replays faithfully even
// when the material changes later in the frame.
struct ImagePass {
    enum class Kind { Blit, Clear };

    Kind kind = Kind::Blit;
    std::shared_ptr<Texture2D> source;
    std::shared_ptr<RenderTexture> destination;
    std::shared_ptr<Material> material;
    std::optional<Material> state;
    // Clears only.
    bool clearDepth = false;
    bool clearColor = false;
    Engine::Color backgroundColor;
};

// Image passes through materials and the current render target. Headless a pass is recorded in order, which is
// what a test reads; the window replays the list after drawing each frame and then empties it. Frame thread
// only.
class Graphics {
public:
    // A null source is refused (throws): a pass reads a texture.
    static void Blit(const std::shared_ptr<Texture2D>& source, const std::shared_ptr<RenderTexture>& destination,
                     const std::shared_ptr<Material>& material = nullptr);

    // The texture that clears go to; null is the screen.
    static void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    static const std::shared_ptr<RenderTexture>& activeRenderTarget();
    // Clears the active render target.
    static void ClearRenderTarget(bool clearDepth, bool clearColor, Engine::Color backgroundColor);

    // Every pass since the list was last emptied, oldest first.
    static const std::vector<ImagePass>& passes();
    static void ClearPasses();
};

} // namespace Engine::Render
