/*
 * Queues full-screen copies and clears as ImagePass values in one shared list; nothing here
 * touches pixels. Blit is given its destination, while a clear takes whatever target
 * SetRenderTarget stored last, so the order of those two calls decides what gets cleared.
 */
#include "platform/render/Graphics.h"

#include "platform/render/RenderTexture.h"
#include "platform/runtime/ResetHooks.h"

#include <stdexcept>

namespace Engine::Render {

namespace {

struct State {
    std::vector<ImagePass> passes;
    std::shared_ptr<RenderTexture> target;
};

State& TheState() {
    static State state;
    // Registered once, on first use; the hook puts back an empty list and a null target.
    static Runtime::ResetHooks::Registration reset("Engine::Render::Graphics", [] { state = {}; });
    return state;
}

} // namespace

void Graphics::Blit(const std::shared_ptr<Texture2D>& source, const std::shared_ptr<RenderTexture>& destination,
                    const std::shared_ptr<Material>& material) {
    if (!source)
        throw std::invalid_argument("Graphics::Blit: the source is null; pass the texture to copy");
    ImagePass pass;
    pass.source = source;
    pass.destination = destination;
    pass.material = material;
    if (material)
        pass.state = *material;
    TheState().passes.push_back(std::move(pass));
}

void Graphics::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    TheState().target = std::move(target);
}

const std::shared_ptr<RenderTexture>& Graphics::activeRenderTarget() {
    return TheState().target;
}

void Graphics::ClearRenderTarget(bool clearDepth, bool clearColor, Engine::Color backgroundColor) {
    ImagePass pass;
    pass.kind = ImagePass::Kind::Clear;
    // Captured now: a later SetRenderTarget does not redirect a clear already queued.
    pass.destination = TheState().target;
    pass.clearDepth = clearDepth;
    pass.clearColor = clearColor;
    pass.backgroundColor = backgroundColor;
    TheState().passes.push_back(std::move(pass));
}

// The live list, not a copy: a later Blit, ClearRenderTarget or ClearPasses changes it and can
// invalidate iterators into it.
const std::vector<ImagePass>& Graphics::passes() {
    return TheState().passes;
}

// The render target stays as it is; only the list is emptied.
void Graphics::ClearPasses() {
    TheState().passes.clear();
}

} // namespace Engine::Render
