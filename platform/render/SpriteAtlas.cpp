/*
 * Passes atlas requests to the listeners of one process-wide signal.
 */
#include "platform/render/SpriteAtlas.h"

namespace Engine::Render {

Signal<const std::string&, const SpriteAtlasManager::Callback&>& SpriteAtlasManager::atlasRequested() {
    static Signal<const std::string&, const Callback&> signal;
    return signal;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const Callback& callback) {
    // With no listener nobody would ever answer, so the caller is told here; an empty
    // std::function would throw if called.
    if (atlasRequested().listenerCount() == 0) {
        if (callback)
            callback(nullptr);
        return;
    }
    atlasRequested().Emit(tag, callback);
}

} // namespace Engine::Render
