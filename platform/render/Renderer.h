#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayer.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Render {

// Base of everything drawn: materials, sorting and a world box. Headless, so drawing is state: sorting layer
// and order, materials and bounds are what a drawing back end would read. Derived renderers give bounds().
class Renderer : public Engine::Component {
public:
    // World-space box of what is drawn.
    virtual Bounds bounds() const = 0;
    // Enabled, on an active object, and its box in the view of an enabled orthographic camera that draws its
    // layer.
    bool isVisible() const;

    int sortingLayerID() const { return _sortingLayer.value; }
    void SetSortingLayerID(int id) { _sortingLayer.value = id; }
    // Through the SortingLayer table; "Default" at first.
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The first material as assigned, shared with whoever else holds it (null when none).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material as this renderer's own: a shared one is replaced by a copy named "<name> (Instance)"
    // the first time, so changing it leaves other renderers alone. Null when there is none.
    std::shared_ptr<Material> material();
    // Takes `material` as this renderer's own (no copy is made of it later).
    void SetMaterial(std::shared_ptr<Material> material);
    // Every material as this renderer's own, copied as for material().
    std::vector<std::shared_ptr<Material>> materials();

    // What a derived renderer's file form starts with.
    HALVO_FIELDS(Renderer, HALVO_FIELD(_materials, "materials"), HALVO_FIELD(_sortingLayer, "sortingLayer"),
                 HALVO_FIELD(_sortingOrder, "sortingOrder"))

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> Own(std::size_t index);

    std::vector<std::shared_ptr<Material>> _materials;
    // Parallel to _materials, once resized after a file or a clone set those: true once the slot holds this
    // renderer's own material.
    std::vector<bool> _owned;
    SortingLayerId _sortingLayer;
    int _sortingOrder = 0;
};

} // namespace Engine::Render
