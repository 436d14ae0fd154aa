#pragma once

#include "data/global/MapScreenState.h"
#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Tutorial {

// While the map's main window is open: true when one of `_windowTypes` is open, or with `_invert` when none is.
// False without the map's UI controller or while its main window is closed, whatever `_invert`.
class CheckWindowOpenedByType : public RefreshTutorialChecker {
public:
    bool Check() override;

    HALVO_FIELDS_DERIVED(CheckWindowOpenedByType, RefreshTutorialChecker, HALVO_FIELD(_windowTypes, "_windowTypes"),
                         HALVO_FIELD(_invert, "_invert"))

protected:
    void Init() override { _tutorialHelper = GetComponentInParent<ITutorialHelper>(); }

private:
    std::vector<Data::MapScreenState> _windowTypes;
    bool _invert = false;
    Engine::ObjectRef<ITutorialHelper> _tutorialHelper;
};

} // namespace Game::Tutorial
