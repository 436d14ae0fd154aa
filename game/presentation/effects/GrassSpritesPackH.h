#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Engine::Render {
class SpriteRenderer;
}

namespace Halvo::Fx::Sprites::Sources {

// A level-authoring tool: stores each grass sprite's height within its material's band into the blue channel of
// the sprite's colour, for the grass shader. The band is the material's two float properties named here; a
// sprite whose material lacks either is left alone. Outside play it packs every frame while `_applyOnUpdate`.
class GrassSpritesPackH : public Engine::Component {
public:
    std::string _heightMin = "_HeightMin";
    std::string _heightMax = "_HeightMax";
    bool _applyOnUpdate = true;

    // Packs every sprite renderer on its object and its active children.
    void Apply();

    HALVO_FIELDS(GrassSpritesPackH, HALVO_FIELD(_heightMin, "_heightMin"), HALVO_FIELD(_heightMax, "_heightMax"),
                 HALVO_FIELD(_applyOnUpdate, "_applyOnUpdate"))

protected:
    void LateUpdate() override;

private:
    void Pack(Engine::Render::SpriteRenderer& sprite) const;
};

} // namespace Halvo::Fx::Sprites::Sources
