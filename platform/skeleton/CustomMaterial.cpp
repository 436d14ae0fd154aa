/*
 * Swaps the renderer's material list on enable and puts the saved list back on disable; _applied
 * pairs the two, so nothing is restored that wasn't replaced.
 */
#include "platform/skeleton/CustomMaterial.h"

#include "platform/render/Renderer.h"

#include <algorithm>

namespace Engine::Skeleton {

void CustomMaterial::OnEnable() {
    auto* renderer = GetComponent<Render::Renderer>();
    if (!renderer || _applied || _customMaterials.empty())
        return;
    _replaced = renderer->sharedMaterials();
    std::vector<std::shared_ptr<Render::Material>> drawn = _replaced;
    // One renderer material and three replacements give three entries; three and one leave the
    // last two as they were.
    drawn.resize(std::max(drawn.size(), _customMaterials.size()));
    for (std::size_t i = 0; i < _customMaterials.size(); ++i) {
        // A null replacement keeps the renderer's own material at that index.
        if (!_customMaterials[i])
            continue;
        auto copy = std::make_shared<Render::Material>(*_customMaterials[i]);
        if (i < _replaced.size() && _replaced[i] && _replaced[i]->mainTexture())
            copy->SetMainTexture(_replaced[i]->mainTexture());
        drawn[i] = std::move(copy);
    }
    renderer->SetSharedMaterials(std::move(drawn));
    _applied = true;
}

void CustomMaterial::OnDisable() {
    if (!_applied)
        return;
    _applied = false;
    if (auto* renderer = GetComponent<Render::Renderer>())
        renderer->SetSharedMaterials(std::move(_replaced));
    _replaced.clear();
}

} // namespace Engine::Skeleton
