/*
 * Scrolls four texture offsets, a U and V pair for the main texture and another for the mask, and
 * writes them to a material. ResetOffsets loads the start values on Awake and on every enable, so
 * a re-enabled object begins its scroll again. Update first refreshes the material from the
 * provider, then advances the offsets, and only then writes them.
 */
#include "game/presentation/effects/UVTextureMov_P.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Random.h"

namespace {

// One offset's step: `current` moves by dt times a speed in [minSpeed, maxSpeed]; without looping it stops at
// `end` once it reaches or passes it, from either side.
float Scrolled(float current, float minSpeed, float maxSpeed, bool loop, float end, float dt) {
    const float next = current + dt * Runtime::Random::Shared().Range(minSpeed, maxSpeed);
    // The two differences have opposite signs, or one is zero, just when this step meets or
    // crosses `end`: from 0.9 to 1.05 with end 1 gives −0.1 × 0.05, so 1 is returned. From then on
    // the first factor is 0, which holds the offset there.
    if (!loop && (current - end) * (next - end) <= 0.0f)
        return end;
    return next;
}

} // namespace

void UVTextureMov_P::Awake() {
    ResetOffsets();
    _materialGetter = GetComponent<IMaterialGetter>();
}

void UVTextureMov_P::ResetOffsets() {
    _curOffsetU = offsetU;
    _curOffsetV = offsetV;
    _curOffsetUMask = offsetUMask;
    _curOffsetVMask = offsetVMask;
}

void UVTextureMov_P::Update() {
    if (_materialGetter) {
        std::shared_ptr<Engine::Render::Material> current = _materialGetter->GetMaterial();
        if (current != _material)
            _material = std::move(current);
    }
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    _curOffsetU = Scrolled(_curOffsetU, scrollSpeedUMin, scrollSpeedUMax, IsLoopU, endOffsetU, dt);
    _curOffsetV = Scrolled(_curOffsetV, scrollSpeedVMin, scrollSpeedVMax, IsLoopV, endOffsetV, dt);
    _curOffsetUMask =
        Scrolled(_curOffsetUMask, scrollSpeedUMaskMin, scrollSpeedUMaskMax, IsLoopUMask, endOffsetUMask, dt);
    _curOffsetVMask =
        Scrolled(_curOffsetVMask, scrollSpeedVMaskMin, scrollSpeedVMaskMax, IsLoopVMask, endOffsetVMask, dt);
    // Checked after the offsets have moved, so they keep advancing while there is no material.
    if (!_material)
        return;
    if (_material->HasProperty(MaskTex))
        _material->SetTextureOffset(MaskTex, {_curOffsetUMask, _curOffsetVMask});
    if (_material->HasProperty(MainTex))
        _material->SetTextureOffset(MainTex, {_curOffsetU, _curOffsetV});
}
