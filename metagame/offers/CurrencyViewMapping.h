#pragma once

#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <utility>

namespace Metagame::Offers {

// How a currency cell shows one catalogue item: its icon and the text format of its count ({0}).
class CurrencyViewMapping {
public:
    CurrencyViewMapping() = default;
    CurrencyViewMapping(std::string id, std::string format, Engine::UI::SpriteRef icon)
        : _id(std::move(id))
        , _format(std::move(format))
        , _icon(std::move(icon)) {}

    const std::string& id() const { return _id; }
    const std::string& format() const { return _format; }
    const Engine::UI::SpriteRef& icon() const { return _icon; }

    HALVO_FIELDS(CurrencyViewMapping, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_format, "_format"),
                 HALVO_FIELD(_icon, "_icon"))

private:
    std::string _id;
    std::string _format = "{0}";
    Engine::UI::SpriteRef _icon;
};

} // namespace Metagame::Offers
