/*
 * Keeps one process-wide map from names to textures, filled by the setter and read by the getter,
 * both through the same accessor.
 */
#include "platform/render/Shader.h"

#include "platform/runtime/ResetHooks.h"

#include <map>
#include <string>

namespace Engine::Render {

namespace {

using Globals = std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>;

Globals& GlobalTextures() {
    static Globals textures;
    // Registered on the first call, once the map exists; the hook empties the map and leaves the
    // map itself in place.
    static Runtime::ResetHooks::Registration reset("Engine::Render::Shader", [] { textures.clear(); });
    return textures;
}

} // namespace

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Globals& textures = GlobalTextures();
    auto found = textures.find(name);
    if (!texture) {
        if (found != textures.end())
            textures.erase(found);
        return;
    }
    // Republishing under a known name, as every frame does, allocates nothing.
    if (found != textures.end())
        found->second = std::move(texture);
    else
        textures.emplace(std::string(name), std::move(texture));
}

std::shared_ptr<Texture2D> Shader::GetGlobalTexture(std::string_view name) {
    const Globals& textures = GlobalTextures();
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

} // namespace Engine::Render
