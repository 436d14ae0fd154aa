#pragma once

#include "platform/render/SpriteAsset.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Record.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Render {

// A named set of sprites stored in a content package ("<path>.asset.json" of type "SpriteAtlas"), listing the
// sprite assets it packs.
//
// {"$type": "SpriteAtlas", "sprites": [{"asset": "icons/gold"}, {"asset": "icons/gems"}]}
class SpriteAtlas : public Engine::DataAsset {
public:
    const std::vector<Engine::ObjectRef<SpriteAsset>>& sprites() const { return _sprites; }
    int spriteCount() const { return static_cast<int>(_sprites.size()); }

    HALVO_FIELDS(SpriteAtlas, HALVO_FIELD(_sprites, "sprites"))

private:
    std::vector<Engine::ObjectRef<SpriteAsset>> _sprites;
};

// Where the engine asks the game for an atlas that sprites name but no loaded content holds: a listener loads it
// and hands it (or nothing) to the callback.
class SpriteAtlasManager {
public:
    using Callback = std::function<void(SpriteAtlas*)>;

    static Signal<const std::string&, const Callback&>& atlasRequested();
    // Raises atlasRequested; without a listener the callback gets nothing at once.
    static void RequestAtlas(const std::string& tag, const Callback& callback);
};

} // namespace Engine::Render
