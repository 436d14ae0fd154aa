/*
 * Answers whether the map is uncovered by polling three watch lists and stopping at the first
 * thing that shows.
 */
#include "ui/metagame/MapScreenStateChecker.h"

#include <utility>

namespace UI {

void MapScreenStateChecker::SetWatched(
    std::vector<Engine::ObjectRef<Metagame::Windows::MainWindow::BaseWindow>> windows,
    std::vector<Engine::ObjectRef<Halvo::Core::VisibleAnimator>> animators,
    std::vector<Engine::ObjectRef<IVisible>> visibles) {
    _windows = std::move(windows);
    _animators = std::move(animators);
    _visibles = std::move(visibles);
}

// Nothing is cached, so the answer follows the current state. References that no longer resolve
// are skipped, and with all lists empty the map counts as open.
bool MapScreenStateChecker::IsMapOpened() const {
    for (const auto& window : _windows)
        if (auto* live = window.Get(); live && live->IsOpened())
            return false;
    for (const auto& animator : _animators)
        if (auto* live = animator.Get(); live && live->isVisible())
            return false;
    for (const auto& visible : _visibles)
        if (auto* live = visible.Get(); live && live->IsVisible())
            return false;
    return true;
}

} // namespace UI
