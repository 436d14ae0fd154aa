/*
 * Declares a component that derives the open state of the map from watched windows, animators and
 * visibles, set in the editor or through SetWatched.
 */
#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IMapScreenState.h"
#include "ui/metagame/IVisible.h"

#include "core/adapters/VisibleAnimator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI {

// The map counts as open while none of the watched windows, animators and visibles covers it.
class MapScreenStateChecker : public Engine::Component, public IMapScreenState {
public:
    // Changes nothing, so it may be asked at any time, also before anything is set.
    bool IsMapOpened() const override;

    // Editor values.
    void SetWatched(std::vector<Engine::ObjectRef<Metagame::Windows::MainWindow::BaseWindow>> windows,
                    std::vector<Engine::ObjectRef<Halvo::Core::VisibleAnimator>> animators,
                    std::vector<Engine::ObjectRef<IVisible>> visibles);

    HALVO_FIELDS(MapScreenStateChecker, HALVO_FIELD(_windows, "_windows"), HALVO_FIELD(_animators, "_animators"),
                 HALVO_FIELD(_visibles, "_visibles"))

private:
    // Held by reference, not owned: a watched object may be destroyed without being taken off its
    // list.
    std::vector<Engine::ObjectRef<Metagame::Windows::MainWindow::BaseWindow>> _windows;
    std::vector<Engine::ObjectRef<Halvo::Core::VisibleAnimator>> _animators;
    std::vector<Engine::ObjectRef<IVisible>> _visibles;
};

} // namespace UI
