#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Engine::Skeleton {

// A material override of a skeleton's renderer (a hit flash, a dissolve). While enabled, the renderer on this
// object draws with copies of the replacement materials, each showing the main texture of the material it stands
// in for, so the override keeps the skeleton's own atlas; disabling it gives the renderer back what it had.
// Replacement i covers the renderer's material i; a renderer with more materials than replacements keeps the rest.
class CustomMaterial : public Engine::Component {
public:
    const std::vector<std::shared_ptr<Render::Material>>& customMaterials() const { return _customMaterials; }
    // Takes effect the next time the override is switched on.
    void SetCustomMaterials(std::vector<std::shared_ptr<Render::Material>> materials) {
        _customMaterials = std::move(materials);
    }
    // Whether the renderer draws with the override now.
    bool applied() const { return _applied; }

    HALVO_FIELDS(CustomMaterial, HALVO_FIELD(_customMaterials, "customMaterials"))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Render::Material>> _customMaterials;
    // The renderer's materials while the override is on.
    std::vector<std::shared_ptr<Render::Material>> _replaced;
    bool _applied = false;
};

} // namespace Engine::Skeleton
