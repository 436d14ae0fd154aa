/*
 * Drives a sprite bar by tweening one float on a material that belongs to this bar alone. FillIn
 * and FillOut both go through Fill, which recolours the renderer, kills the running tween and
 * starts the next from the amount shown. Clear, Pause and Play act on the same tween handle, and
 * material() makes the bar's material on demand.
 */
#include "game/sources/utilites/GameSlider.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace Assets::Sources::Game::Utilites {

void GameSlider::Start() {
    // Called for its side effect: a bar that is never filled still gets its own material and shows
    // empty.
    material();
}

Engine::Render::Material* GameSlider::material() {
    if (_material)
        return _material.get();
    Engine::Render::SpriteRenderer* slider = _slider.Get();
    std::shared_ptr<Engine::Render::Material> shared = slider ? slider->sharedMaterial() : nullptr;
    if (!shared) {
        // The error is logged once, but the lookup is tried again on every call, so a renderer set
        // later still works.
        if (!_missingReported)
            Runtime::Log::Error("GameSlider '" + name() + "': no slider renderer with a material; the bar stays still");
        _missingReported = true;
        return nullptr;
    }
    // Writing to the shared material would move every bar drawn with it, so the amount is set on a
    // copy.
    _material = std::make_shared<Engine::Render::Material>(*shared);
    slider->SetMaterial(_material);
    _material->SetFloat(AmountProperty, 1.0f);
    return _material.get();
}

void GameSlider::Clear() {
    _tween.Kill(false);
    if (Engine::Render::Material* bar = material())
        bar->SetFloat(AmountProperty, 1.0f);
}

void GameSlider::FillIn(double t, ColorType colorType, std::function<void()> completeCallback) {
    Fill(t, colorType, 0.0f, std::move(completeCallback));
}

void GameSlider::FillOut(double t, ColorType colorType, std::function<void()> completeCallback) {
    Fill(t, colorType, 1.0f, std::move(completeCallback));
}

void GameSlider::Fill(double t, ColorType colorType, float endValue, std::function<void()> completeCallback) {
    if (Engine::Render::SpriteRenderer* slider = _slider.Get())
        slider->SetColor(GetColor(colorType));
    // Killed before the material check, so the old fill stops even when no new one can start.
    _tween.Kill(false);
    Engine::Render::Material* bar = material();
    // Without a material no tween starts and completeCallback is dropped without running.
    if (!bar)
        return;
    // The lambdas share ownership of the material, so it lives as long as the tween holds them.
    std::shared_ptr<Engine::Render::Material> kept = _material;
    // The duration does not depend on the distance: a FillIn with t = 2 from 0.5 still takes 2
    // seconds, at 0.25 per second.
    _tween = Engine::Tween::To<float>([kept] { return kept->GetFloat(AmountProperty); },
                                      [kept](float amount) { kept->SetFloat(AmountProperty, amount); }, endValue, t);
    // The bar's object owns the fill: destroying it kills the tween.
    _tween.SetEase(Engine::Tween::Ease::Linear).SetTarget(*this);
    if (completeCallback)
        _tween.OnComplete(std::move(completeCallback));
}

Engine::Color GameSlider::GetColor(ColorType colorType) const {
    return colorType == ColorType::Green ? _greenColor : _redColor;
}

void GameSlider::Pause() {
    _tween.Pause();
}

void GameSlider::Play() {
    _tween.Play();
}

} // namespace Assets::Sources::Game::Utilites
