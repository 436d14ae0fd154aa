#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Engine::UI {

// A surface the UI under it is drawn on. A disabled canvas draws nothing and lets no pointer reach anything
// under it. Nested canvases draw with their parent's order unless they override sorting.
//
// A root canvas (no canvas above it) covers the screen: its rect is the screen size divided by the scale
// factor, scaled back up by the factor and centred on the screen, so world positions under it are screen
// pixels. It re-reads the screen when enabled and every frame.
class Canvas final : public UIBehaviour {
public:
    Canvas() = default;

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // The order this canvas draws with: its own when it is a root or overrides sorting, else its parent's.
    int EffectiveSortingOrder() const;

    float scaleFactor() const { return _scaleFactor; }
    // Throws std::invalid_argument for a factor that is not positive. Resizes a root canvas at once.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    // The topmost canvas above this one, or this one (enabled or not).
    Canvas& rootCanvas();

    // Fits a root canvas to the screen; nothing for a nested one.
    void FitToScreen();

protected:
    void OnEnable() override { FitToScreen(); }
    void Update() override { FitToScreen(); }

private:
    Canvas* ParentCanvas() const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
};

} // namespace Engine::UI
