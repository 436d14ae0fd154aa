#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Graphic.h"

namespace Engine::UI {

// A straight line of its colour between two points of its rect transform's local space, `lineThickness` wide.
// A hidden line is a disabled one.
class UILineRenderer : public Graphic {
public:
    UILineRenderer() = default;

    Engine::Vector2 start() const { return _start; }
    Engine::Vector2 end() const { return _end; }
    void SetPoints(Engine::Vector2 start, Engine::Vector2 end) {
        _start = start;
        _end = end;
    }
    float lineThickness() const { return _lineThickness; }
    void SetLineThickness(float thickness) { _lineThickness = thickness; }

    HALVO_FIELDS_DERIVED(UILineRenderer, Graphic, HALVO_FIELD(_start, "start"), HALVO_FIELD(_end, "end"),
                         HALVO_FIELD(_lineThickness, "lineThickness"))

private:
    Engine::Vector2 _start;
    Engine::Vector2 _end;
    float _lineThickness = 2.0f;
};

} // namespace Engine::UI
