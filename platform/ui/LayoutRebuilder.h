#pragma once

namespace Engine::UI {

class RectTransform;

// Layout on demand (there is no per-frame layout pass).
class LayoutRebuilder {
public:
    // Lays out every active layout group under `root` (itself included) now: sizes from the deepest groups up,
    // then placement from `root` down; then every scroll view under it rebuilds its bars.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace Engine::UI
