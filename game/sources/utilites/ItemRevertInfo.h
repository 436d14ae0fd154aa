#pragma once

#include "game/sources/utilites/ISpriteLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Assets::Sources::Game::Utilites {

// One give-back slot of the mission fail window: the item's icon, how many, and the action that gives them back.
struct ItemRevertInfo {
    ItemRevertInfo(std::shared_ptr<ISpriteLoader> loader, std::int32_t count, std::function<void()> revertAction)
        : Loader(std::move(loader))
        , Count(count)
        , RevertAction(std::move(revertAction)) {}

    std::shared_ptr<ISpriteLoader> Loader;
    std::int32_t Count = 0;
    std::function<void()> RevertAction;
};

} // namespace Assets::Sources::Game::Utilites
