#pragma once

#include "game/tutorial/TutorialStepView.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "ui/metagame/IVisible.h"

#include <vector>

namespace UI {
class GUIController;
}

namespace UI::Tutorial {

// Holds a scene's step views: hides them when created and hands them the HUD facade. Visible while any of them
// shows, which keeps the map screen counted as not open.
class TutorialView : public Engine::Component, public IVisible {
public:
    bool IsVisible() const override;

    HALVO_FIELDS(TutorialView, HALVO_FIELD(_guiController, "_guiController"),
                 HALVO_FIELD(_tuturialStepViews, "_tuturialStepViews"))

    // Authored with the scene.
    Engine::ObjectRef<GUIController> _guiController;
    std::vector<Engine::ObjectRef<TutorialStepView>> _tuturialStepViews;

protected:
    void Awake() override;
};

} // namespace UI::Tutorial
