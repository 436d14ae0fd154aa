/*
 * Both methods shift sorting orders by an amount common to the renderers they touch, which keeps
 * the drawing order among those renderers. One works from the stored base renderer, the other from
 * a renderer passed in.
 */
#include "game/utilites/BaseOrderInstaller.h"

#include "platform/runtime/Log.h"

namespace Game::Utilites {

void BaseOrderInstaller::SetBaseOrder(int newValue) {
    Engine::Render::Renderer* base = _baseRenderer.Get();
    if (!base) {
        Runtime::Log::Error("BaseOrderInstaller '" + name() + "': no base renderer; the sorting orders stay");
        return;
    }
    const int baseOrder = base->sortingOrder();
    // With the base at 10 and a child at 12, a new value of 50 puts the child at 52.
    for (Engine::Render::Renderer* renderer : GetComponentsInChildren<Engine::Render::Renderer>(true))
        if (renderer != base)
            renderer->SetSortingOrder(newValue + renderer->sortingOrder() - baseOrder);
    base->SetSortingOrder(newValue);
}

void BaseOrderInstaller::SetSortingOrderFromObject(const Engine::Render::Renderer* baseRenderer,
                                                   Engine::Transform* parent) {
    if (!baseRenderer || !parent)
        return;
    const int layer = baseRenderer->sortingLayerID();
    const int order = baseRenderer->sortingOrder();
    for (Engine::Render::Renderer* renderer : parent->GetComponentsInChildren<Engine::Render::Renderer>(false)) {
        renderer->SetSortingLayerID(layer);
        // The order is added to the current one, so calls accumulate: with a base order of 10, a
        // renderer at 2 goes to 12 and then to 22.
        renderer->SetSortingOrder(renderer->sortingOrder() + order);
    }
}

} // namespace Game::Utilites
