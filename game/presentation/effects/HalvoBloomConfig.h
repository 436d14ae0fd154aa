/*
 * Holds the data the bloom works from: shader property names, one material for each step, and the
 * numbers that set size, blur and strength. HalvoRuntimePostProcessBuilder passes a reference to
 * one such asset to the bloom it adds, so both refer to the same values.
 */
#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

namespace HalvoPostProcess {

// The bloom's materials and tunables (data asset "HalvoBloomConfig"). The frame is worked on at the camera's pixel
// size divided by downSample; the blur materials get blurScale × downSample as their step.
class HalvoBloomConfig : public Engine::DataAsset {
public:
    // These four strings must match the property names in the shaders of the materials below.
    std::string shaderPropertyBlurTex = "_BlurTex";
    std::string shaderPropertyBlurScale = "_BlurScale";
    std::string shaderPropertyIntensity = "_Intensity";
    std::string shaderPropertyThreshold = "_Threshold";
    // The materials start out null and have to be assigned in the asset.
    std::shared_ptr<Engine::Render::Material> materialDownSample;
    std::shared_ptr<Engine::Render::Material> materialBlurX;
    std::shared_ptr<Engine::Render::Material> materialBlurY;
    std::shared_ptr<Engine::Render::Material> materialBloomFilter;
    std::shared_ptr<Engine::Render::Material> materialBloomCombine;
    // A divisor, so it must stay above zero: at 8, a 1920 x 1080 camera is worked on at 240 x 135.
    int downSample = 8;
    int blurPasses = 1;
    // With the defaults the blur step is 1.5 × 8 = 12, so changing downSample alters the step too.
    float blurScale = 1.5f;
    float intensity = 2.0f;
    float threshold = 0.5f;

    HALVO_FIELDS(HalvoBloomConfig, HALVO_FIELD(shaderPropertyBlurTex, "shaderPropertyBlurTex"),
                 HALVO_FIELD(shaderPropertyBlurScale, "shaderPropertyBlurScale"),
                 HALVO_FIELD(shaderPropertyIntensity, "shaderPropertyIntensity"),
                 HALVO_FIELD(shaderPropertyThreshold, "shaderPropertyThreshold"),
                 HALVO_FIELD(materialDownSample, "materialDownSample"), HALVO_FIELD(materialBlurX, "materialBlurX"),
                 HALVO_FIELD(materialBlurY, "materialBlurY"), HALVO_FIELD(materialBloomFilter, "materialBloomFilter"),
                 HALVO_FIELD(materialBloomCombine, "materialBloomCombine"), HALVO_FIELD(downSample, "downSample"),
                 HALVO_FIELD(blurPasses, "blurPasses"), HALVO_FIELD(blurScale, "blurScale"),
                 HALVO_FIELD(intensity, "intensity"), HALVO_FIELD(threshold, "threshold"))
};

} // namespace HalvoPostProcess
