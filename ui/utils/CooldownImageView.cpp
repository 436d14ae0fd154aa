/*
 * Plays the cooldown as a chain of tweens, each started by the completion of the one before:
 * Activate disables the button and fades the image in, Fill runs the fill, PreReinit fades the
 * image out, and Reinit resets the fill and enables the button. The _tween handle is overwritten
 * at each stage, so it refers to the latest one. The fill amount doubles as the running flag that
 * SetInteractable reads, which is why resets write the fill before enabling.
 */
#include "ui/utils/CooldownImageView.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace UI::Utils {

namespace {

// Reads the colour again on every write, so a tint changed during the fade survives and only alpha
// is driven. SetTarget ties the tween to the image whose raw pointer the lambdas hold.
Engine::Tween::Handle FadeImage(Engine::UI::Image& image, float alpha, float duration) {
    Engine::UI::Image* target = &image;
    return Engine::Tween::To<float>([target] { return target->color().a; },
                                    [target](float value) { target->SetColor(target->color().WithAlpha(value)); },
                                    alpha, duration)
        .SetTarget(image);
}

} // namespace

void CooldownImageView::Start() {
    Init();
    if (auto* pressed = button()) {
        pressed->onClick().RemoveAllListeners();
        // The button may outlive the view.
        pressed->onClick().AddListener([self = Engine::ObjectRef<CooldownImageView>(this)] {
            if (auto* view = self.Get())
                view->OnPushButton();
        });
    }
}

void CooldownImageView::OnDestroy() {
    _tween.Kill();
}

Engine::UI::Image* CooldownImageView::progressImage() const {
    auto* image = _progressImage.Get();
    if (!image)
        Runtime::Log::Error("CooldownImageView " + name() + ": no progress image; set it in the editor");
    return image;
}

Engine::UI::Button* CooldownImageView::button() const {
    auto* pressed = _button.Get();
    if (!pressed)
        Runtime::Log::Error("CooldownImageView " + name() + ": no button; set it in the editor");
    return pressed;
}

void CooldownImageView::Init() {
    if (auto* image = progressImage()) {
        image->SetColor(image->color().WithAlpha(0.0f));
        // Must come before SetInteractable(true): a fill left between the two ends would make it
        // refuse.
        image->SetFillAmount(_startValue);
    }
    SetInteractable(true);
}

void CooldownImageView::Activate() {
    SetInteractable(false);
    auto* image = progressImage();
    if (!image)
        return;
    // A fill that runs down from 1 counts as running at once.
    image->SetFillAmount(image->fillAmount() - 0.001f);
    // With the default values the button is back after 0.5 s of fade, 20 s of fill and 0.5 s of
    // fade, 21 s in all.
    _tween = FadeImage(*image, 1.0f, _fadeTime).OnComplete([this] { Fill(); });
}

// The duration is read here, so a SetDuration made during the fade-in still counts for this
// cooldown, while a later one waits for the next. Linear easing keeps the fill proportional to
// time: from 0 to 1 over 20 s it stands at 0.25 after 5 s.
void CooldownImageView::Fill() {
    auto* image = progressImage();
    if (!image)
        return;
    Engine::UI::Image* target = image;
    _tween = Engine::Tween::To<float>([target] { return target->fillAmount(); },
                                      [target](float value) { target->SetFillAmount(value); }, _endValue, _duration)
                 .SetEase(Engine::Tween::Ease::Linear)
                 .SetTarget(*image)
                 .OnComplete([this] { PreReinit(); });
}

void CooldownImageView::PreReinit() {
    auto* image = progressImage();
    if (!image)
        return;
    _tween = FadeImage(*image, 0.0f, _fadeTime).SetEase(Engine::Tween::Ease::Linear).OnComplete([this] { Reinit(); });
}

// Runs once the image is transparent, so the jump from the end value back to the start value is
// not seen.
void CooldownImageView::Reinit() {
    if (auto* image = progressImage())
        image->SetFillAmount(_startValue);
    SetInteractable(true);
}

void CooldownImageView::SetInteractable(bool enable) {
    if (enable) {
        // Reads the reference directly, so a missing image logs nothing here and enabling goes
        // ahead.
        if (auto* image = _progressImage.Get()) {
            // For the range 0 to 1 a fill of 0.4 refuses, while exactly 0 or 1 passes. Taking min
            // and max gives a range running from 1 to 0 the same test.
            const float fill = image->fillAmount();
            if (fill > std::min(_startValue, _endValue) && fill < std::max(_startValue, _endValue))
                return;
        }
    }
    if (auto* pressed = button())
        pressed->SetInteractable(enable);
}

} // namespace UI::Utils
