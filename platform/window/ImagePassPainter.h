#pragma once

#include "platform/render/Graphics.h"
#include "platform/window/SdlHandles.h"
#include "platform/window/TextureStore.h"

#include <memory>

namespace Engine::Render {
class Camera;
class RenderTexture;
} // namespace Engine::Render

namespace Engine::Window {

// Draws the render layer's image passes (Graphics::passes) on an SDL renderer and empties the list, into and out of
// the texture store's targets behind render textures.
//
// SDL has no shaders, so a pass's material is read for what it asks of the copy: a texture under "_BlurTex" is
// added onto the copied frame (the bloom's combine); "_Threshold" takes that much off every channel where the
// renderer can subtract (the bright pass; "_Intensity" is not applied); "_Color" tints the copy (a tone). Any other
// material, and none, is a plain scaled copy with linear filtering, which is what the down-sample and blur passes
// become. A pass into the screen is blended over what is drawn there, across the logical area.
class ImagePassPainter {
public:
    explicit ImagePassPainter(SDL_Renderer& renderer);

    // Draws `camera` through its effects: `drawFrame` draws the camera's view into the frame texture (`width` ×
    // `height`, the logical size, cleared to `clearColor`), then the effects run and their passes are drawn, the
    // last into the screen. False, having done nothing, when the camera has no enabled effect or draws into a
    // texture.
    template <class DrawFrame>
    bool DrawWithEffects(Engine::Render::Camera& camera, int width, int height, Engine::Color clearColor,
                         TextureStore& textures, DrawFrame&& drawFrame);

    // Draws the passes recorded so far and empties the list.
    void Replay(TextureStore& textures);

private:
    static bool HasEffects(const Engine::Render::Camera& camera);
    // Starts drawing into the frame texture; false when SDL can't.
    bool BeginFrame(int width, int height, Engine::Color clearColor, TextureStore& textures);
    bool FinishFrame(Engine::Render::Camera& camera, TextureStore& textures);
    SDL_Texture* Source(const std::shared_ptr<Engine::Render::Texture2D>& texture, TextureStore& textures);
    void Draw(const Engine::Render::ImagePass& pass, TextureStore& textures);

    SDL_Renderer& _renderer;
    std::shared_ptr<Engine::Render::RenderTexture> _frame;
};

template <class DrawFrame>
bool ImagePassPainter::DrawWithEffects(Engine::Render::Camera& camera, int width, int height, Engine::Color clearColor,
                                       TextureStore& textures, DrawFrame&& drawFrame) {
    if (!HasEffects(camera) || !BeginFrame(width, height, clearColor, textures))
        return false;
    drawFrame();
    return FinishFrame(camera, textures);
}

} // namespace Engine::Window
