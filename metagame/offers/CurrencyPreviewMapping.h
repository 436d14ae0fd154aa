/*
 * Pairs an item id with a sprite as a record with listed fields; after construction the accessors
 * give read-only references into it.
 */
#pragma once

#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <utility>

namespace Metagame::Offers {

// The large picture a currency pack shows for one catalogue item.
class CurrencyPreviewMapping {
public:
    CurrencyPreviewMapping() = default;
    // Both arguments are taken by value and moved in, so a caller passing temporaries avoids a
    // copy.
    CurrencyPreviewMapping(std::string id, Engine::UI::SpriteRef sprite)
        : _id(std::move(id))
        , _sprite(std::move(sprite)) {}

    const std::string& id() const { return _id; }
    const Engine::UI::SpriteRef& sprite() const { return _sprite; }

    HALVO_FIELDS(CurrencyPreviewMapping, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_sprite, "_sprite"))

private:
    std::string _id;
    Engine::UI::SpriteRef _sprite;
};

} // namespace Metagame::Offers
