#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine::UI {

class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, SpriteSwap };

// The sprites a sprite-swap transition shows per state; an unset one shows the image's own sprite.
struct SpriteState {
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef selectedSprite;
    SpriteRef disabledSprite;
};

// Base of the controls the player works (buttons, toggles, sliders, fields, dropdowns). A control takes input
// only when IsInteractable(): its own flag and every canvas group that applies (CanvasGroup) are interactable.
// Its state shows on the target image by sprite swap: at once when its own flag or the pointer changes, and
// every frame, so a change of a canvas group above shows within a frame.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool IsInteractable() const;

    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState state);
    Image* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Image* image);

    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    Selectable() = default;

    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    void Update() override { ApplyTransition(); }
    // Shows the current state on the target image.
    void ApplyTransition();

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    Transition _transition = Transition::None;
    SpriteState _spriteState;
    Engine::ObjectRef<Image> _targetGraphic;
};

} // namespace Engine::UI
