#pragma once

#include "game/presentation/effects/HalvoBloomConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace HalvoPostProcess {

// Adds the run-time post effects to its camera's object when it starts: the tone, then the bloom (so the tone
// runs first), each when enabled, and none while the effects as a whole are off (the player's "postFx" setting
// switches them through SetEnableFx).
class HalvoRuntimePostProcessBuilder : public Engine::Component {
public:
    // Adds what is enabled. Building twice without Clean adds a second set.
    void Build();
    // Removes the object's first HalvoRuntimeTone, then its first HalvoRuntimeBloom, at once.
    void Clean();
    void Rebuild();
    // Does nothing when the value is the current one.
    void SetEnableFx(bool value);

    bool enableFx() const { return _enableFx; }
    void SetEnableTone(bool value) { _enableTone = value; }
    void SetEnableBloom(bool value) { _enableBloom = value; }
    void SetToneMaterial(std::shared_ptr<Engine::Render::Material> material) { _toneMaterial = std::move(material); }
    void SetBloomConfig(HalvoBloomConfig* config) { _bloomConfig = config; }

    HALVO_FIELDS(HalvoRuntimePostProcessBuilder, HALVO_FIELD(_toneMaterial, "_toneMaterial"),
                 HALVO_FIELD(_bloomConfig, "_bloomConfig"), HALVO_FIELD(_enableTone, "_enableTone"),
                 HALVO_FIELD(_enableBloom, "_enableBloom"), HALVO_FIELD(_enableFx, "_enableFx"))

protected:
    void Start() override { Build(); }

private:
    template <class T> void RemoveComponent();

    std::shared_ptr<Engine::Render::Material> _toneMaterial;
    Engine::ObjectRef<HalvoBloomConfig> _bloomConfig;
    bool _enableTone = true;
    bool _enableBloom = true;
    bool _enableFx = true;
};

} // namespace HalvoPostProcess
