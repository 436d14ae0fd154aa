#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Player {

// A look-development aid: cycles the material's main texture through a list, one a second, and puts the
// original back when destroyed.
class ChangerTextureTest : public Engine::Component {
public:
    void SetMaterial(std::shared_ptr<Engine::Render::Material> material) { _material = std::move(material); }
    void SetTextures(std::vector<std::shared_ptr<Engine::Render::Texture2D>> textures) {
        _textures = std::move(textures);
    }

    HALVO_FIELDS(ChangerTextureTest, HALVO_FIELD(_material, "_material"), HALVO_FIELD(_textures, "_textures"),
                 HALVO_FIELD(_t, "_t"),
                 HALVO_FIELD(_index, "_index"))

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Render::Material> _material;
    std::vector<std::shared_ptr<Engine::Render::Texture2D>> _textures;
    std::shared_ptr<Engine::Render::Texture2D> _baseTexture;
    float _t = 0.0f;
    std::int32_t _index = 0;
};

} // namespace Game::Player
