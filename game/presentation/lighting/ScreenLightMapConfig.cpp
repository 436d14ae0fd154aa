#include "game/presentation/lighting/ScreenLightMapConfig.h"

#include "platform/render/Shader.h"

#include <algorithm>
#include <vector>

namespace HalvoLighting {

namespace {

// Every configuration alive, oldest first: those are the loaded ones, as the asset cache owns them. Never freed:
// the asset cache is a static made before this list and destroys its configurations after it at exit.
std::vector<ScreenLightMapConfig*>& LoadedConfigs() {
    static auto* configs = new std::vector<ScreenLightMapConfig*>();
    return *configs;
}

} // namespace

ScreenLightMapConfig::ScreenLightMapConfig() {
    LoadedConfigs().push_back(this);
}

ScreenLightMapConfig::~ScreenLightMapConfig() {
    std::erase(LoadedConfigs(), this);
}

ScreenLightMapConfig* ScreenLightMapConfig::LoadDefault() {
    const auto& configs = LoadedConfigs();
    auto found = std::find_if(configs.begin(), configs.end(), [](const auto* config) { return config->isDefault; });
    return found == configs.end() ? nullptr : *found;
}

void ScreenLightMapConfig::UpdateShaderParameters(std::shared_ptr<Engine::Render::Texture2D> lightMap) const {
    Engine::Render::Shader::SetGlobalTexture(shaderParameterLightMap, std::move(lightMap));
}

} // namespace HalvoLighting
