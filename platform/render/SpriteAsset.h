#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Render {

// A sprite stored in a content package ("<path>.asset.json" of type "Sprite"): its texture's name and size, the
// region drawn, its pivot and the border a sliced or tiled UI image keeps (left, bottom, right, top pixels). The sprite
// is built on first use and shared by everyone who shows it.
//
// {"$type": "Sprite", "texture": "icons", "width": 256, "height": 256, "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5],
//  "border": [8, 8, 8, 8]}
class SpriteAsset : public Engine::DataAsset {
public:
    // Null when the stored sizes can't make a sprite (they are logged once).
    const std::shared_ptr<Sprite>& sprite();

    HALVO_FIELDS(SpriteAsset, HALVO_FIELD(_texture, "texture"), HALVO_FIELD(_width, "width"),
                 HALVO_FIELD(_height, "height"), HALVO_FIELD(_rect, "rect"), HALVO_FIELD(_pivot, "pivot"),
                 HALVO_FIELD(_pixelsPerUnit, "pixelsPerUnit"), HALVO_FIELD(_border, "border"))

private:
    std::string _texture;
    int _width = 1;
    int _height = 1;
    // x, y, width, height in pixels of the texture; empty for the whole texture.
    std::vector<float> _rect;
    Engine::Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    // Empty for none.
    std::vector<float> _border;
    std::shared_ptr<Sprite> _sprite;
    bool _built = false;
};

} // namespace Engine::Render
