/*
 * Prepares the scene's step views at creation and answers for their visibility.
 */
#include "game/tutorial/TutorialView.h"

#include "game/presentation/GUIController.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace UI::Tutorial {

bool TutorialView::IsVisible() const {
    return std::any_of(_tuturialStepViews.begin(), _tuturialStepViews.end(),
                       [](const Engine::ObjectRef<TutorialStepView>& view) {
                           const TutorialStepView* found = view.Get();
                           // Asks for the started flag, so a view still playing its end animation
                           // counts as visible.
                           return found && found->IsStarted();
                       });
}

void TutorialView::Awake() {
    for (const Engine::ObjectRef<TutorialStepView>& reference : _tuturialStepViews)
        if (TutorialStepView* view = reference.Get()) {
            view->sceneObject().SetActive(false);
            // Replaces the controller authored on the view itself, even when this one is unset.
            view->SetGUIController(_guiController.Get());
        }
}

} // namespace UI::Tutorial
