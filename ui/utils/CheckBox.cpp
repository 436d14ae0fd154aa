/*
 * Shows one look and hides the other, giving each group its input state at once and its alpha
 * either at once or through a fade.
 */
#include "ui/utils/CheckBox.h"

#include "platform/tween/Tweens.h"

namespace UI::Utils {

void CheckBox::Check(bool check) {
    Show(_trueImage.Get(), check, _trueFade);
    Show(_falseImage.Get(), !check, _falseFade);
}

void CheckBox::Show(Engine::UI::CanvasGroup* group, bool shown, Engine::Tween::Handle& fade) {
    if (!group)
        return;
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    // Needed without animation too, or a running fade would overwrite the alpha set below.
    fade.Kill();
    const float alpha = shown ? 1.0f : 0.0f;
    if (_animation)
        fade = Engine::Tween::Fade(*group, alpha, _fadeTime);
    else
        group->SetAlpha(alpha);
}

} // namespace UI::Utils
