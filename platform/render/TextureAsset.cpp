/*
 * Builds the asset's texture on the first request and returns the same one afterwards.
 */
#include "platform/render/TextureAsset.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace Engine::Render {

const std::shared_ptr<Texture2D>& TextureAsset::texture() {
    if (_built) {
        return _texture;
    }
    // Set before the attempt, so a refused size is logged once and later calls return null
    // quietly.
    _built = true;
    try {
        _texture = std::make_shared<Texture2D>(name(), _width, _height);
    } catch (const std::exception& error) {
        Runtime::Log::Error("TextureAsset '" + name() + "': " + error.what());
    }
    return _texture;
}

} // namespace Engine::Render
