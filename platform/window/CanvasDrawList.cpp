/*
 * Builds the per-frame list of canvas graphics to draw and finds the graphic under a screen point.
 * Collect() first gathers the clip boxes by object, then walks from each visible graphic up
 * through its parents to intersect the boxes it meets, and last sorts by canvas order. HitTest()
 * relies on that order, reading the list from its end. World coordinates of canvas objects are
 * taken directly as screen points throughout.
 */
#include "platform/window/CanvasDrawList.h"

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SoftMask.h"

#include <algorithm>
#include <map>

namespace Engine::Window {

using Engine::Rect;
using Engine::SceneObject;

namespace {

// Walks from the object itself to the root; a single disabled canvas on the way hides it, even
// when a nearer canvas is enabled.
bool CanvasesEnabled(const SceneObject& object) {
    for (const Engine::Transform* at = &object.transform(); at; at = at->parent())
        for (const Engine::UI::Canvas* canvas : at->GetComponents<Engine::UI::Canvas>())
            if (!canvas->enabled())
                return false;
    return true;
}

// An empty `a` means no clip yet, so `b` is taken whole. Rects that do not meet give a zero size,
// not a negative one: x 0 to 10 against 20 to 30 gives x0 = 20, x1 = 10 and width 0.
std::optional<Rect> Intersect(std::optional<Rect> a, const Rect& b) {
    if (!a)
        return b;
    const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

} // namespace

Rect CanvasDrawList::ScreenBox(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<CanvasItem> CanvasDrawList::Collect() {
    // The objects whose subtrees a scroll view clips, with the view's box.
    std::map<const SceneObject*, Rect> clippers;
    for (const auto* scroll : Engine::Object::FindObjectsOfType<Engine::UI::ScrollRect>()) {
        if (!scroll->isActiveAndEnabled())
            continue;
        const Rect view = ScreenBox(scroll->viewRect());
        clippers[&scroll->viewRect().sceneObject()] = view;
        // The content gets the view's box under its own key, so it is clipped even if it is not a
        // child of the view rect. Where both are ancestors, intersecting the same box twice
        // changes nothing.
        if (const auto* content = scroll->content())
            clippers[&content->sceneObject()] = view;
    }
    // A soft mask's texture is not sampled here: what lies under it is clipped to its rect.
    for (const auto* mask : Engine::Object::FindObjectsOfType<Engine::UI::SoftMask>())
        if (mask->isActiveAndEnabled())
            if (const auto* rect = mask->GetComponent<Engine::UI::RectTransform>())
                clippers[&mask->sceneObject()] = ScreenBox(*rect);

    std::vector<std::pair<int, CanvasItem>> ordered;
    for (Engine::UI::Graphic* graphic : Engine::Object::FindObjectsOfType<Engine::UI::Graphic>()) {
        const Engine::UI::Canvas* canvas = graphic->canvas();
        if (!graphic->isActiveAndEnabled() || !canvas || !CanvasesEnabled(graphic->sceneObject()))
            continue;
        CanvasItem item{graphic, std::nullopt, Engine::UI::CanvasGroup::EffectiveAlpha(graphic->sceneObject())};
        for (const Engine::Transform* at = &graphic->transform(); at; at = at->parent())
            if (auto found = clippers.find(&at->sceneObject()); found != clippers.end())
                item.clip = Intersect(item.clip, found->second);
        ordered.emplace_back(canvas->EffectiveSortingOrder(), item);
    }
    // Must stay a stable sort: graphics with equal sorting orders keep the order in which they
    // were found, which decides what overlaps what.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CanvasItem> items;
    items.reserve(ordered.size());
    for (auto& [order, item] : ordered)
        items.push_back(item);
    return items;
}

Engine::UI::Graphic* CanvasDrawList::HitTest(const std::vector<CanvasItem>& items, Engine::Vector2 screen) {
    // The last item drawn lies on top, so the search runs backwards and stops at the first match.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Engine::UI::Graphic* graphic = it->graphic;
        if (!graphic->raycastTarget() || (it->clip && !it->clip->Contains(screen)))
            continue;
        if (!Engine::UI::EventSystem::ReceivesPointer(graphic->sceneObject()))
            continue;
        // Testing in local space keeps the hit exact for rotated or scaled graphics, where a
        // screen box would be too large.
        const Engine::Vector3 local = graphic->transform().InverseTransformPoint({screen.x, screen.y, 0.0f});
        if (graphic->rectTransform().rect().Contains({local.x, local.y}))
            return graphic;
    }
    return nullptr;
}

} // namespace Engine::Window
