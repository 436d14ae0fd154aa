/*
 * The component holds references to its parts and no state: its owner passes both flags on each
 * refresh, and the badge keeps showing the last answer until the next.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UI::Elements {

// A chest badge with texts, told its state by its owner. Unset texts are skipped.
class NewsIndicatorChestOnLevel : public Engine::Component {
public:
    // Both flags may be true at once. Call it again whenever either changes, as nothing here
    // checks by itself.
    void Refresh(bool readyOpen, bool readyUnlock);

    // Editor values.
    void SetParts(Engine::UI::Image* newIndicator, Engine::UI::Text* normalText, Engine::UI::Text* readyToUnlockText,
                  Engine::UI::Text* readyToOpenText);

    HALVO_FIELDS(NewsIndicatorChestOnLevel, HALVO_FIELD(_newIndicator, "_newIndicator"),
                 HALVO_FIELD(_normalText, "_normalText"), HALVO_FIELD(_readyToUnlockText, "_readyToUnlockText"),
                 HALVO_FIELD(_readyToOpenText, "_readyToOpenText"))

private:
    // On in either ready state.
    Engine::ObjectRef<Engine::UI::Image> _newIndicator;
    // Shown when neither flag is set.
    Engine::ObjectRef<Engine::UI::Text> _normalText;
    // Gives way to the ready-to-open text.
    Engine::ObjectRef<Engine::UI::Text> _readyToUnlockText;
    Engine::ObjectRef<Engine::UI::Text> _readyToOpenText;
};

} // namespace UI::Elements
