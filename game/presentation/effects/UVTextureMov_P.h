#pragma once

#include "game/presentation/effects/IMaterialGetter.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

// Scrolls the offsets of a material's main and mask textures. Each frame every offset moves by the frame time
// times a speed drawn anew between its min and max; an offset that does not loop stops at its end offset once it
// reaches or passes it. The material is the one set, or the current one of a material provider on its object.
class UVTextureMov_P : public Engine::Component {
public:
    std::string MainTex = "_MainTex";
    std::string MaskTex = "_Mask";
    std::shared_ptr<Engine::Render::Material> _material;

    float scrollSpeedUMin = 0.0f;
    float scrollSpeedUMax = 0.0f;
    float scrollSpeedVMin = 0.0f;
    float scrollSpeedVMax = 0.0f;
    float offsetU = 0.0f;
    float offsetV = 0.0f;
    bool IsLoopU = true;
    bool IsLoopV = true;
    float endOffsetU = 0.0f;
    float endOffsetV = 0.0f;
    float _curOffsetU = 0.0f;
    float _curOffsetV = 0.0f;

    float scrollSpeedUMaskMin = 0.0f;
    float scrollSpeedUMaskMax = 0.0f;
    float scrollSpeedVMaskMin = 0.0f;
    float scrollSpeedVMaskMax = 0.0f;
    float offsetUMask = 0.0f;
    float offsetVMask = 0.0f;
    bool IsLoopUMask = true;
    bool IsLoopVMask = true;
    float endOffsetUMask = 0.0f;
    float endOffsetVMask = 0.0f;
    float _curOffsetUMask = 0.0f;
    float _curOffsetVMask = 0.0f;

    HALVO_FIELDS(UVTextureMov_P, HALVO_FIELD(MainTex, "MainTex"), HALVO_FIELD(MaskTex, "MaskTex"),
                 HALVO_FIELD(_material, "_material"), HALVO_FIELD(scrollSpeedUMin, "scrollSpeedUMin"),
                 HALVO_FIELD(scrollSpeedUMax, "scrollSpeedUMax"), HALVO_FIELD(scrollSpeedVMin, "scrollSpeedVMin"),
                 HALVO_FIELD(scrollSpeedVMax, "scrollSpeedVMax"), HALVO_FIELD(offsetU, "offsetU"),
                 HALVO_FIELD(offsetV, "offsetV"), HALVO_FIELD(IsLoopU, "IsLoopU"), HALVO_FIELD(IsLoopV, "IsLoopV"),
                 HALVO_FIELD(endOffsetU, "endOffsetU"), HALVO_FIELD(endOffsetV, "endOffsetV"),
                 HALVO_FIELD(_curOffsetU, "_curOffsetU"), HALVO_FIELD(_curOffsetV, "_curOffsetV"),
                 HALVO_FIELD(scrollSpeedUMaskMin, "scrollSpeedUMaskMin"),
                 HALVO_FIELD(scrollSpeedUMaskMax, "scrollSpeedUMaskMax"),
                 HALVO_FIELD(scrollSpeedVMaskMin, "scrollSpeedVMaskMin"),
                 HALVO_FIELD(scrollSpeedVMaskMax, "scrollSpeedVMaskMax"), HALVO_FIELD(offsetUMask, "offsetUMask"),
                 HALVO_FIELD(offsetVMask, "offsetVMask"), HALVO_FIELD(IsLoopUMask, "IsLoopUMask"),
                 HALVO_FIELD(IsLoopVMask, "IsLoopVMask"), HALVO_FIELD(endOffsetUMask, "endOffsetUMask"),
                 HALVO_FIELD(endOffsetVMask, "endOffsetVMask"), HALVO_FIELD(_curOffsetUMask, "_curOffsetUMask"),
                 HALVO_FIELD(_curOffsetVMask, "_curOffsetVMask"))

protected:
    void Awake() override;
    void OnEnable() override { ResetOffsets(); }
    void Update() override;

private:
    void ResetOffsets();

    Engine::ObjectRef<IMaterialGetter> _materialGetter;
};
