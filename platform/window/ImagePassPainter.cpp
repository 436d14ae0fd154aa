/*
 * Runs a camera's image effects over an off-screen frame and plays the recorded passes back as SDL
 * texture copies. BeginFrame points the renderer at the frame texture, the caller draws the view,
 * and FinishFrame returns to the screen, replays what was already recorded, runs the effects and
 * replays their passes. The render target, draw colour and blend mode are shared renderer state,
 * so the order of these calls matters; Replay ends with the screen as target and ordinary
 * blending.
 */
#include "platform/window/ImagePassPainter.h"

#include "platform/render/Camera.h"
#include "platform/render/IImageEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Window {

using Engine::Render::Graphics;
using Engine::Render::ImagePass;
using Engine::Render::RenderTexture;

namespace {

// Clamps before scaling, so 1.5 gives 255 instead of wrapping in eight bits; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Tinted by the colour's red, green and blue.
void Copy(SDL_Renderer& renderer, SDL_Texture* texture, SDL_BlendMode mode, Engine::Color tint) {
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_RenderCopy(&renderer, texture, nullptr, nullptr);
    // The modulation stays with the texture after the call, so it is put back to white for the
    // next copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
}

// Takes `amount` off every colour channel of the current target, where the renderer can subtract.
void Subtract(SDL_Renderer& renderer, float amount) {
    // Colour becomes target minus source, and the target's alpha is kept. An amount of 0.2 is 51
    // of 255: a channel at 128 drops to 77, one at 40 stops at 0.
    const SDL_BlendMode subtract =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // A renderer that cannot do this blend refuses it, and the target is left as copied.
    if (SDL_SetRenderDrawBlendMode(&renderer, subtract) != 0)
        return;
    const Uint8 c = Channel(amount);
    SDL_SetRenderDrawColor(&renderer, c, c, c, 0);
    SDL_RenderFillRect(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

} // namespace

ImagePassPainter::ImagePassPainter(SDL_Renderer& renderer)
    : _renderer(renderer) {}

bool ImagePassPainter::HasEffects(const Engine::Render::Camera& camera) {
    return !camera.targetTexture() && !Engine::Render::ImageEffectsOf(camera).empty();
}

bool ImagePassPainter::BeginFrame(int width, int height, Engine::Color clearColor, TextureStore& textures) {
    // The frame texture is reused between frames and made anew only when the size changes.
    if (!_frame || _frame->width() != width || _frame->height() != height)
        _frame = std::make_shared<RenderTexture>(width, height);
    SDL_Texture* target = textures.Target(*_frame);
    // False here ends DrawWithEffects before drawFrame is called.
    if (!target || SDL_SetRenderTarget(&_renderer, target) != 0)
        return false;
    SDL_SetRenderDrawColor(&_renderer, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b),
                           Channel(clearColor.a));
    SDL_RenderClear(&_renderer);
    return true;
}

bool ImagePassPainter::FinishFrame(Engine::Render::Camera& camera, TextureStore& textures) {
    SDL_SetRenderTarget(&_renderer, nullptr);
    Replay(textures); // what the frame's updates left, before the effects' own
    // The null destination is the screen. The effects only record passes; the Replay after this
    // draws them.
    Engine::Render::RunImageEffects(camera, _frame, nullptr);
    Replay(textures);
    return true;
}

SDL_Texture* ImagePassPainter::Source(const std::shared_ptr<Engine::Render::Texture2D>& texture,
                                      TextureStore& textures) {
    if (!texture)
        return nullptr;
    const TextureStore::Entry entry = textures.Get(*texture);
    if (entry.placeholder)
        return nullptr;
    // Smaller passes are stretched back up smoothly, which is most of what a blur is here.
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry.texture;
}

void ImagePassPainter::Replay(TextureStore& textures) {
    // In recorded order, since a pass may read a texture that an earlier one wrote.
    for (const ImagePass& pass : Graphics::passes())
        Draw(pass, textures);
    SDL_SetRenderTarget(&_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
    Graphics::ClearPasses();
}

void ImagePassPainter::Draw(const ImagePass& pass, TextureStore& textures) {
    SDL_Texture* destination = pass.destination ? textures.Target(*pass.destination) : nullptr;
    // Without this check a pass meant for a texture would go to the screen, which is what a null
    // target means to SDL.
    if (pass.destination && !destination)
        return;
    SDL_SetRenderTarget(&_renderer, destination);
    if (pass.kind == ImagePass::Kind::Clear) {
        if (pass.clearColor) {
            const Engine::Color c = pass.backgroundColor;
            SDL_SetRenderDrawColor(&_renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
            SDL_RenderClear(&_renderer);
        }
        return;
    }
    SDL_Texture* source = Source(pass.source, textures);
    if (!source)
        return;
    // Into the screen the logical area takes it, blended over what is there; into a texture it replaces it.
    const SDL_BlendMode mode = destination ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const auto& material = pass.state;
    const bool tinted = material && material->HasProperty(Engine::Render::Material::ColorProperty);
    Copy(_renderer, source, mode, tinted ? material->color() : Engine::Color::white());
    if (!material)
        return;
    // The texture is added before the threshold is taken off, so a material with both subtracts
    // from the sum.
    if (material->HasProperty("_BlurTex"))
        if (SDL_Texture* added = Source(material->GetTexture("_BlurTex"), textures))
            Copy(_renderer, added, SDL_BLENDMODE_ADD, Engine::Color::white());
    if (material->HasProperty("_Threshold"))
        Subtract(_renderer, material->GetFloat("_Threshold"));
}

} // namespace Engine::Window
