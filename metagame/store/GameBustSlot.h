/*
 * A component that passes localized text to a label it refers to.
 */
#pragma once

#include "metagame/store/LocalizedParam.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

namespace Metagame::Store {

// One perk description line of a subscription slot.
class GameBustSlot : public Engine::Component {
public:
    void SetText(const LocalizedParam& text);

    void SetLabel(Engine::UI::LocalizedText* label) { _text = label; }

    HALVO_FIELDS(GameBustSlot, HALVO_FIELD(_text, "_text"))

private:
    // May be empty until a label is set; SetText then leaves everything unchanged.
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
};

} // namespace Metagame::Store
