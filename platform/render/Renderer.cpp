/*
 * Answers whether a renderer is in view and manages its material slots, shared or owned. Own
 * copies a shared material on first access through material() or materials(), while the shared
 * accessors hand out the slots as they are. The flags in _owned decide whether a copy is still
 * due, so they must follow each change to _materials.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/SortingLayer.h"

namespace Engine::Render {

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled())
        return false;
    const Bounds box = bounds();
    // Layer 3 gives 8, the bit a camera's culling mask must contain.
    const int layerBit = 1 << sceneObject().layer();
    for (Camera* camera : Camera::allCameras()) {
        // Only orthographic views have planes here.
        if (!camera->orthographic() || (camera->cullingMask() & layerBit) == 0)
            continue;
        if (GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), box))
            return true;
    }
    return false;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayer.value);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    _sortingLayer.value = SortingLayer::NameToID(name);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // The flags can be shorter than the materials after a file load; the added ones count as
    // shared.
    _owned.resize(_materials.size(), false);
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _owned.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    return _materials.empty() ? nullptr : Own(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial leaves at least one slot, so front() exists, and marks it shared, so this
    // must come after.
    _owned.front() = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < _materials.size(); ++i)
        Own(i);
    return _materials;
}

std::shared_ptr<Material> Renderer::Own(std::size_t index) {
    auto& slot = _materials[index];
    _owned.resize(_materials.size(), false);
    // An empty slot has nothing to copy but is still marked; assigning a shared material later
    // clears the mark.
    if (!_owned[index] && slot) {
        auto copy = std::make_shared<Material>(*slot);
        copy->SetName(slot->name() + " (Instance)");
        // The copy takes over the slot, so sharedMaterial() returns it from now on too.
        slot = std::move(copy);
    }
    _owned[index] = true;
    return slot;
}

} // namespace Engine::Render
