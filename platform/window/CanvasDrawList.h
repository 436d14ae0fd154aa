#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class Graphic;
class RectTransform;
} // namespace Engine::UI

namespace Engine::Window {

// What the canvases show this frame, in drawing order: every enabled graphic on an active object under
// enabled canvases, by its canvas's sorting order, then in hierarchy order. A scroll view clips what lies under
// its view rect and under its content to the view rect's screen box; a soft mask clips what lies under it to its
// rect's screen box.
struct CanvasItem {
    Engine::UI::Graphic* graphic = nullptr;
    // Screen points; none when nothing clips it.
    std::optional<Engine::Rect> clip;
    // The canvas groups' alpha above it.
    float alpha = 1.0f;
};

class CanvasDrawList {
public:
    static std::vector<CanvasItem> Collect();
    // The topmost raycast target under a screen point (inside its rect and its clip) that can receive pointer
    // events, or null.
    static Engine::UI::Graphic* HitTest(const std::vector<CanvasItem>& items, Engine::Vector2 screen);
    // The screen box of a rect transform's world corners.
    static Engine::Rect ScreenBox(const Engine::UI::RectTransform& rect);
};

} // namespace Engine::Window
