#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Engine::Render {

// A texture stored in a content package ("<path>.asset.json" of type "Texture2D"), named after the asset.
//
// {"$type": "Texture2D", "width": 512, "height": 512}
class TextureAsset : public Engine::DataAsset {
public:
    // Null when the stored size is not positive (logged once).
    const std::shared_ptr<Texture2D>& texture();

    HALVO_FIELDS(TextureAsset, HALVO_FIELD(_width, "width"), HALVO_FIELD(_height, "height"))

private:
    int _width = 1;
    int _height = 1;
    std::shared_ptr<Texture2D> _texture;
    bool _built = false;
};

} // namespace Engine::Render
