/*
 * Turns two flags into a badge and one of three texts, with ready to open ranking above ready to
 * unlock.
 */
#include "ui/elements/NewsIndicatorChestOnLevel.h"

#include "platform/engine/SceneObject.h"

namespace UI::Elements {

namespace {
void Show(const Engine::ObjectRef<Engine::UI::Text>& text, bool shown) {
    if (auto* live = text.Get())
        live->sceneObject().SetActive(shown);
}
} // namespace

void NewsIndicatorChestOnLevel::SetParts(Engine::UI::Image* newIndicator, Engine::UI::Text* normalText,
                                         Engine::UI::Text* readyToUnlockText, Engine::UI::Text* readyToOpenText) {
    _newIndicator = newIndicator;
    _normalText = normalText;
    _readyToUnlockText = readyToUnlockText;
    _readyToOpenText = readyToOpenText;
}

void NewsIndicatorChestOnLevel::Refresh(bool readyOpen, bool readyUnlock) {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(readyOpen || readyUnlock);
    // The three conditions exclude each other, so one text at most is on. With both flags set, the
    // badge and the ready-to-open text show.
    Show(_normalText, !readyOpen && !readyUnlock);
    Show(_readyToUnlockText, readyUnlock && !readyOpen);
    Show(_readyToOpenText, readyOpen);
}

} // namespace UI::Elements
