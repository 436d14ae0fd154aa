#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/CanvasGroup.h"

namespace Metagame::Offers {

// Switches the offers canvas on and off through its canvas group.
class OffersCanvas : public Engine::Component {
public:
    // On: visible, interactable and blocking input; off: none of these.
    void SetState(bool state);

    HALVO_FIELDS(OffersCanvas, HALVO_FIELD(_canvasGroup, "_canvasGroup"))

private:
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
};

} // namespace Metagame::Offers
