/*
 * Show opens the view and replaces any countdown still running, so a repeated warning gets its
 * full time again; Hide cancels the countdown before closing.
 */
#include "game/presentation/WarningView.h"

namespace UI::GameElements {

void WarningView::Show() {
    OpenWithFade(_fadeTime);
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

void WarningView::Hide() {
    StopAllCoroutines();
    CloseWithFade(_fadeTime);
}

Engine::Routine WarningView::HideLater() {
    co_await Engine::WaitForSecondsRealtime{_showTime};
    CloseWithFade(_fadeTime);
}

} // namespace UI::GameElements
