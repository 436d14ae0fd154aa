#pragma once

#include "game/presentation/effects/SpriteRecolorTask.h"
#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace HalvoLighting {

// A level-authoring tool: outside play, while `autoUpdate`, tints every sprite drawn with `spritesMaterial` by the
// vertex colour of the ground under it, so decorations take on the ground's baked light. Each frame it runs one
// action of `spritesPerUpdate` sprites; when the pass is done the next frame gathers the sprites and terrains again.
class SpritesRecolor : public Engine::Component {
public:
    std::shared_ptr<Engine::Render::Material> spritesMaterial;
    bool usePivots = false;
    bool autoUpdate = false;
    int spritesPerUpdate = 10;

    const SpriteRecolorTask& recolorTask() const { return _recolorTask; }

    HALVO_FIELDS(SpritesRecolor, HALVO_FIELD(spritesMaterial, "spritesMaterial"), HALVO_FIELD(usePivots, "usePivots"),
                 HALVO_FIELD(autoUpdate, "autoUpdate"), HALVO_FIELD(spritesPerUpdate, "spritesPerUpdate"))

protected:
    void Update() override;

private:
    void StartPass();

    SpriteRecolorTask _recolorTask;
};

} // namespace HalvoLighting
