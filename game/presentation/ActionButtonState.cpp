/*
 * Looks up a button's face by its type and puts it on the image and background, either of which
 * may be null.
 */
#include "game/presentation/ActionButtonState.h"

#include "platform/ui/Image.h"

namespace UI {

void ApplyActionButtonState(const std::vector<ActionButtonState>& states, TypeUpButton type, Engine::UI::Image* image,
                            Engine::UI::Image* background) {
    const auto index = static_cast<std::size_t>(type);
    // The signed test stops negative values; with three faces listed, type 3 also leaves here.
    if (static_cast<int>(type) < 0 || index >= states.size())
        return;
    const ActionButtonState& state = states[index];
    if (image) {
        image->SetSprite(state.Sprite);
        image->transform().SetLocalEulerAngles({0.0f, 0.0f, state.Rotate});
    }
    if (background)
        background->SetColor(state.BackgroundColor);
}

} // namespace UI
