#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::Offers {

// The icon one chest id shows on a chest-for-purchases view.
class ChestSkinMapping {
public:
    ChestSkinMapping() = default;
    ChestSkinMapping(std::string chestId, Engine::UI::SpriteRef icon)
        : _chestId(std::move(chestId))
        , _icon(std::move(icon)) {}

    const std::string& chestId() const { return _chestId; }
    const Engine::UI::SpriteRef& icon() const { return _icon; }
    // Exact equality of the ids.
    bool Match(std::string_view chestId) const { return _chestId == chestId; }

    HALVO_FIELDS(ChestSkinMapping, HALVO_FIELD(_chestId, "_chestId"), HALVO_FIELD(_icon, "_icon"))

private:
    std::string _chestId;
    Engine::UI::SpriteRef _icon;
};

// The chest icons by chest id, with the one every other chest shows.
class ChestSkinMappingConfig final : public Engine::DataAsset {
public:
    // The icon of the first mapping of that id, else the default skin.
    const Engine::UI::SpriteRef& operator[](std::string_view chestId) const;

    void SetMappings(std::vector<ChestSkinMapping> mappings, Engine::UI::SpriteRef defaultSkin) {
        _skinMappings = std::move(mappings);
        _defaultSkin = std::move(defaultSkin);
    }

    HALVO_FIELDS(ChestSkinMappingConfig, HALVO_FIELD(_skinMappings, "_skinMappings"),
                 HALVO_FIELD(_defaultSkin, "_defaultSkin"))

private:
    std::vector<ChestSkinMapping> _skinMappings;
    Engine::UI::SpriteRef _defaultSkin;
};

} // namespace Metagame::Offers
