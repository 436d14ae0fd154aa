/*
 * Renders bloom as a chain of blits through reduced temporary textures. BloomImage handles a
 * missing configuration or camera and otherwise hands over to RenderBloom, whose false result
 * leads to one logged error. Every path writes the destination, so a frame is shown even when
 * bloom cannot run. At most two temporaries are held at a time, each released once the last blit
 * that reads it has been issued.
 */
#include "game/presentation/effects/Bloom.h"

#include "game/presentation/effects/HalvoBloomConfig.h"
#include "platform/engine/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Log.h"

namespace HalvoPostProcess {

using Engine::Render::Graphics;
using Engine::Render::RenderTexture;

namespace {

bool HasEveryMaterial(const HalvoBloomConfig& config) {
    return config.materialDownSample && config.materialBlurX && config.materialBlurY && config.materialBloomFilter &&
           config.materialBloomCombine;
}

} // namespace

bool RenderBloom(const HalvoBloomConfig& config, const Engine::Render::Camera& camera,
                 const std::shared_ptr<Engine::Render::Texture2D>& source,
                 const std::shared_ptr<RenderTexture>& destination) {
    // The down-sample test also keeps a zero divisor out of the divisions below.
    if (!HasEveryMaterial(config) || config.downSample <= 0) {
        Graphics::Blit(source, destination);
        return false;
    }
    // Integer division rounds down: at a down-sample of 4, 1922 pixels become 480 and 3 pixels
    // become 0, which the next check catches.
    const int width = camera.pixelWidth() / config.downSample;
    const int height = camera.pixelHeight() / config.downSample;
    if (width <= 0 || height <= 0) {
        // A camera smaller than the divisor: nothing to blur.
        Graphics::Blit(source, destination);
        // True because the configuration is complete; false would make BloomImage log it as
        // faulty.
        return true;
    }

    std::shared_ptr<RenderTexture> a = RenderTexture::GetTemporary(width, height);
    Graphics::Blit(source, a, config.materialDownSample);

    // The step grows with the divisor: a blurScale of 0.5 at a down-sample of 4 gives 2. It is the
    // same for every pass, so it is set once before the loop.
    const float step = config.blurScale * static_cast<float>(config.downSample);
    config.materialBlurX->SetFloat(config.shaderPropertyBlurScale, step);
    config.materialBlurY->SetFloat(config.shaderPropertyBlurScale, step);
    // Each pass draws a into b with materialBlurX and b back into a with materialBlurY, so the
    // result always ends in a. With blurPasses at 0 the down-sampled image goes on unblurred.
    for (int pass = 0; pass < config.blurPasses; ++pass) {
        std::shared_ptr<RenderTexture> b = RenderTexture::GetTemporary(width, height);
        Graphics::Blit(a, b, config.materialBlurX);
        RenderTexture::ReleaseTemporary(a);
        a = RenderTexture::GetTemporary(width, height);
        Graphics::Blit(b, a, config.materialBlurY);
        RenderTexture::ReleaseTemporary(b);
    }

    std::shared_ptr<RenderTexture> c = RenderTexture::GetTemporary(width, height);
    config.materialBloomFilter->SetFloat(config.shaderPropertyIntensity, config.intensity);
    config.materialBloomFilter->SetFloat(config.shaderPropertyThreshold, config.threshold);
    Graphics::Blit(a, c, config.materialBloomFilter);
    RenderTexture::ReleaseTemporary(a);

    // The combine blit has source as its input and reads c through this property, so c must be set
    // before the blit and released only after it.
    config.materialBloomCombine->SetTexture(config.shaderPropertyBlurTex, c);
    Graphics::Blit(source, destination, config.materialBloomCombine);
    RenderTexture::ReleaseTemporary(c);
    return true;
}

void BloomImage(const HalvoBloomConfig* config, const Engine::Render::Camera* camera,
                const std::shared_ptr<Engine::Render::Texture2D>& source,
                const std::shared_ptr<RenderTexture>& destination, const Engine::Component& owner, bool& reported) {
    if (!config || !camera) {
        Graphics::Blit(source, destination);
        return;
    }
    // RenderBloom stands first so that it still runs on every frame after the error was reported;
    // with the operands swapped, the short-circuit would leave those frames undrawn.
    if (!RenderBloom(*config, *camera, source, destination) && !reported) {
        reported = true;
        Runtime::Log::Error("bloom on '" + owner.name() + "': configuration '" + config->name() +
                            "' lacks a material or has a down-sample below 1; the frame is shown without bloom");
    }
}

} // namespace HalvoPostProcess
