/*
 * Keeps the holders in priority order and deals the textures out by position.
 */
#include "metagame/offers/RenderTexturePool.h"

#include <algorithm>

namespace Metagame::Offers::HeroView {

std::shared_ptr<RenderTextureHolder> RenderTexturePool::CreateHolder() {
    return _holders.emplace_back(std::make_shared<RenderTextureHolder>());
}

void RenderTexturePool::MoveOnTop(const std::shared_ptr<RenderTextureHolder>& holder) {
    if (!holder)
        return;
    // Erasing before inserting keeps a holder from appearing twice.
    std::erase(_holders, holder);
    _holders.insert(_holders.begin(), holder);
    // A copy: a listener may ask for another holder meanwhile.
    const auto holders = _holders;
    // With two textures and holders A, B, C, MoveOnTop(C) gives the order C, A, B: C gets the
    // first texture, A the second, B none.
    for (std::size_t index = 0; index < holders.size(); ++index)
        holders[index]->SetRenderTexture(index < _texturesPriority.size() ? _texturesPriority[index] : nullptr);
}

} // namespace Metagame::Offers::HeroView
