#pragma once

#include "game/shared/IMinimapObject.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace UI::Elements {

// The icon sprite of one kind of map object, set in the scene.
struct MinimapSpriteInfo {
    OnMapObjectViewType ViewType = OnMapObjectViewType::Hide;
    std::shared_ptr<Engine::Render::Sprite> Sprite;

    HALVO_FIELDS(MinimapSpriteInfo, HALVO_FIELD(ViewType, "ViewType"), HALVO_FIELD(Sprite, "Sprite"))
};

// The first entry of that kind, or null: a kind without an entry has no icon sprite.
const MinimapSpriteInfo* FindSpriteInfo(const std::vector<MinimapSpriteInfo>& infos, OnMapObjectViewType type);

} // namespace UI::Elements
