#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIBehaviour.h"

#include <string>

namespace Engine::UI {

class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
// Numbered as the engine numbers the transitions scene files store; its colour tint and animation are not supported.
enum class Transition { None = 0, SpriteSwap = 2 };
HALVO_ENUM(Transition, None, SpriteSwap)

// Stored by number; a number no member has is refused.
void WriteJsonValue(Runtime::Json& out, const Transition& value);
bool ReadJsonValue(const Runtime::Json& in, Transition& value, std::string& error);

// The sprites a sprite-swap transition shows per state; an unset one shows the image's own sprite. Read where the
// sprites' file form is known (platform/render/SpriteJson.h).
struct SpriteState {
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef selectedSprite;
    SpriteRef disabledSprite;

    HALVO_FIELDS(SpriteState, HALVO_FIELD(highlightedSprite, "highlightedSprite"),
                 HALVO_FIELD(pressedSprite, "pressedSprite"), HALVO_FIELD(selectedSprite, "selectedSprite"),
                 HALVO_FIELD(disabledSprite, "disabledSprite"))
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

    // The controls list these before their own fields; their state shows when they are enabled.
    HALVO_FIELDS(Selectable, HALVO_FIELD(_transition, "transition"), HALVO_FIELD(_spriteState, "spriteState"),
                 HALVO_FIELD(_interactable, "interactable"), HALVO_FIELD(_targetGraphic, "targetGraphic"))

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
