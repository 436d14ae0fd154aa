#pragma once

#include "data/tables/LoaderWrapper.h"
#include "game/sources/utilites/ISpriteLoader.h"

#include <memory>

namespace Game::Player {

// A catalogue row's icon (its loader wrapper) as the battle's lazily loaded sprite.
class CatalogueIconLoader final : public Assets::Sources::Game::Utilites::ISpriteLoader {
public:
    explicit CatalogueIconLoader(std::shared_ptr<Metagame::MetagameTablesData::SpriteLoaderWrapper> wrapper)
        : _wrapper(std::move(wrapper)) {}

    void SpriteSetter(Setter setter) override;

    // None for a row without an icon.
    static std::shared_ptr<ISpriteLoader>
    For(std::shared_ptr<Metagame::MetagameTablesData::SpriteLoaderWrapper> wrapper);

private:
    std::shared_ptr<Metagame::MetagameTablesData::SpriteLoaderWrapper> _wrapper;
};

} // namespace Game::Player
