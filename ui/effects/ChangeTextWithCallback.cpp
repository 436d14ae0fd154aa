/*
 * Keeps a label in step with its value and adds a flash in one of two ways. SetText flashes the
 * label itself through the shared burst when the value changes. PlayEffect swaps visibility by
 * alpha: the base text is hidden, the label shows a copy of its value, and ShowOverBase swaps them
 * back after the burst's time.
 */
#include "ui/effects/ChangeTextWithCallback.h"

#include "ui/effects/TweensAndParticleSystemEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

namespace UI::Effects {

namespace {

void SetAlpha(Engine::UI::Text& text, float alpha) {
    text.SetColor(text.color().WithAlpha(alpha));
}

} // namespace

void ChangeTextWithCallback::Start() {
    // Only a label that lies over a base text starts hidden; one used alone stays visible.
    _audioSourceWrapper = GetComponent<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper>();
    if (auto* text = _text.Get(); text && _baseText)
        SetAlpha(*text, 0.0f);
}

void ChangeTextWithCallback::SetText(const std::string& text, bool enable) {
    auto* label = _text.Get();
    if (!label) {
        Runtime::Log::Error("ChangeTextWithCallback " + name() + ": no text component; set it in the editor");
        return;
    }
    // The comparison needs the old value, so it comes before the label is set. _enable is set
    // whatever `enable` says: SetText("5", false) and then SetText("6", true) flashes, while a
    // second "6" does not.
    if (_enable && enable && label->text() != text) {
        if (auto* burst = TweensAndParticleSystemEffect::Instance(); burst && _playParticleEffect)
            burst->Play(label->sceneObject(), colorType);
        if (auto* sound = _audioSourceWrapper.Get())
            sound->Play();
    }
    label->SetText(text);
    _enable = true;
}

void ChangeTextWithCallback::PlayEffect() {
    auto* baseText = _baseText.Get();
    auto* text = _text.Get();
    if (!baseText)
        return;
    if (!text) {
        Runtime::Log::Error("ChangeTextWithCallback " + name() + ": no text component; set it in the editor");
        return;
    }
    text->SetText(baseText->text());
    SetAlpha(*baseText, 0.0f);
    SetAlpha(*text, 1.0f);
    auto* burst = TweensAndParticleSystemEffect::Instance();
    if (burst)
        burst->Play(text->sceneObject(), colorType);
    // Without a shared burst the flash still lasts as long as a default one would.
    const float time = burst ? burst->GetTime() : TweensAndParticleSystemEffect::DefaultTime;
    // The time is cut to whole milliseconds: 0.4567 becomes 456 and then 0.456 seconds.
    StartCoroutine(ShowOverBase(static_cast<float>(static_cast<int>(time * 1000.0f)) / 1000.0f));
}

Engine::Routine ChangeTextWithCallback::ShowOverBase(float seconds) {
    // Real time, as a plain delay would count it.
    co_await Engine::WaitForSecondsRealtime{seconds};
    // Both references are read again because either text may have been destroyed during the wait.
    // The value is copied again too, as the base text may have changed meanwhile.
    auto* baseText = _baseText.Get();
    auto* text = _text.Get();
    if (!baseText || !text)
        co_return;
    text->SetText(baseText->text());
    SetAlpha(*baseText, 1.0f);
    SetAlpha(*text, 0.0f);
}

} // namespace UI::Effects
