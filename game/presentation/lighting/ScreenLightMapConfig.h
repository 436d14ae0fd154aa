#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

namespace HalvoLighting {

// How the screen light map is made and published: the global texture's name, the lights' layer, the circle
// directions and the map's down-scale.
class ScreenLightMapConfig final : public Engine::DataAsset {
public:
    ScreenLightMapConfig();
    ~ScreenLightMapConfig() override;

    // What shaderParameterLightMap is unless a file says otherwise.
    static constexpr const char* defaultShaderParameterLightMap = "_HalvoLightMap";

    // The first loaded configuration marked isDefault, or null.
    static ScreenLightMapConfig* LoadDefault();

    // Publishes `lightMap` as the global shader texture shaderParameterLightMap.
    void UpdateShaderParameters(std::shared_ptr<Engine::Render::Texture2D> lightMap) const;

    std::string shaderParameterLightMap = defaultShaderParameterLightMap;
    int lightsLayer = 31;
    int segmentsCount = 16;
    int screenLightMapDownScale = 8;
    // Published while editing without a camera.
    std::shared_ptr<Engine::Render::Texture2D> defaultLightMap;
    // Given to the batch mesh's renderer before the light camera draws.
    std::shared_ptr<Engine::Render::Material> lightsMeshEmptyMaterial;
    bool isDefault = true;

    HALVO_FIELDS(ScreenLightMapConfig, HALVO_FIELD(shaderParameterLightMap, "shaderParameterLightMap"),
                 HALVO_FIELD(lightsLayer, "lightsLayer"), HALVO_FIELD(segmentsCount, "segmentsCount"),
                 HALVO_FIELD(screenLightMapDownScale, "screenLightMapDownScale"),
                 HALVO_FIELD(defaultLightMap, "defaultLightMap"),
                 HALVO_FIELD(lightsMeshEmptyMaterial, "lightsMeshEmptyMaterial"), HALVO_FIELD(isDefault, "isDefault"))
};

} // namespace HalvoLighting
