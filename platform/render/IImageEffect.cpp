/*
 * Chains the active image effects beside a camera so that each reads what the one before it wrote.
 * RunImageEffects takes its list from ImageEffectsOf and holds at most two temporaries at a time,
 * the one being read and the one being written.
 */
#include "platform/render/IImageEffect.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace Engine::Render {

std::vector<IImageEffect*> ImageEffectsOf(const Camera& camera) {
    std::vector<IImageEffect*> effects;
    for (Engine::Component* component : camera.GetComponents<Engine::Component>())
        if (auto* effect = dynamic_cast<IImageEffect*>(component); effect && component->isActiveAndEnabled())
            effects.push_back(effect);
    return effects;
}

bool RunImageEffects(Camera& camera, const std::shared_ptr<Texture2D>& source,
                     const std::shared_ptr<RenderTexture>& destination) {
    const std::vector<IImageEffect*> effects = ImageEffectsOf(camera);
    if (effects.empty())
        return false;

    std::shared_ptr<Texture2D> input = source;
    std::shared_ptr<RenderTexture> held; // the temporary `input` is, once there is one
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> output =
            last ? destination : RenderTexture::GetTemporary(source->width(), source->height());
        effects[i]->OnRenderImage(input, output);
        // Released only after the effect has read it. With three effects, the first writes
        // temporary 1; the second reads 1 and writes 2, then 1 is released; the third reads 2 and
        // writes `destination`, then 2 is released.
        RenderTexture::ReleaseTemporary(held);
        held = last ? nullptr : output;
        input = output;
    }
    return true;
}

} // namespace Engine::Render
