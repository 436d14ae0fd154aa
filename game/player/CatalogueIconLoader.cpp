/*
 * Adapts a catalogue loader wrapper to the ISpriteLoader interface by handing it the caller's
 * setter, so the wrapper decides when the sprite arrives.
 */
#include "game/player/CatalogueIconLoader.h"

namespace Game::Player {

void CatalogueIconLoader::SpriteSetter(Setter setter) {
    if (!setter || !_wrapper)
        return;
    // The lambda owns the setter, so it stays usable after this call returns.
    _wrapper->SpriteSetter(
        [setter = std::move(setter)](const std::shared_ptr<Engine::Render::Sprite>& sprite) { setter(sprite); });
}

std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>
CatalogueIconLoader::For(std::shared_ptr<Metagame::MetagameTablesData::SpriteLoaderWrapper> wrapper) {
    return wrapper ? std::make_shared<CatalogueIconLoader>(std::move(wrapper)) : nullptr;
}

} // namespace Game::Player
