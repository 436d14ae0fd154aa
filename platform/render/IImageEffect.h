#pragma once

#include <memory>
#include <vector>

namespace Engine::Render {

class Camera;
class RenderTexture;
class Texture2D;

// A component on a camera's object that works on the camera's finished frame: it reads `source` and writes
// `destination` (null: the screen) through Graphics::Blit, and must write the destination.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(const std::shared_ptr<Texture2D>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;
};

// The enabled image effects on the camera's object, in component order.
std::vector<IImageEffect*> ImageEffectsOf(const Camera& camera);

// Runs the enabled image effects on the camera's object, in component order, over its drawn frame `source`:
// each effect's output is the next one's input (temporary textures of the source's size between them), the last
// writes `destination`. Whatever draws the camera calls it; false, having done nothing, when the camera has no
// enabled effect.
bool RunImageEffects(Camera& camera, const std::shared_ptr<Texture2D>& source,
                     const std::shared_ptr<RenderTexture>& destination);

} // namespace Engine::Render
