/*
 * Filters hits and messages by reason, takes a pooled label for those that pass and starts it with
 * a drawn launch velocity. Each label carries an action that hands it back through RemoveDamageFly
 * when its life ends. Awake gives the pool its template, so it has to run before the first label
 * is taken.
 */
#include "game/presentation/DamageFlyManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace UI::Effects {

namespace {

using Game::Units::ReasonChangeHP;

// Does not limit t itself, so callers pass a value from 0 to 1.
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void DamageFlyManager::Awake() {
    if (DamageFly* prototype = _prototype.Get())
        _widgetPool.SetPrototype(*prototype);
}

DamageFly* DamageFlyManager::TakeLabel() {
    if (!_prototype.Get()) {
        if (!std::exchange(_missingPrototypeLogged, true))
            Runtime::Log::Warning("DamageFlyManager on '" + name() + "': no label template; no damage numbers");
        return nullptr;
    }
    DamageFly* label = _widgetPool.GetNewItem();
    label->sceneObject().SetActive(true);
    return label;
}

DamageFly::RemoveAction DamageFlyManager::RemoveAction() {
    // A label outliving its manager has no pool to go back to.
    return [self = Engine::ObjectRef<DamageFlyManager>(this)](DamageFly* damageFly) {
        if (DamageFlyManager* manager = self.Get())
            manager->RemoveDamageFly(damageFly);
    };
}

// Only the direction counts, not its length: (3, 4, 0) becomes (0.6, 0.8, 0), and with no tilt and
// a speed of 1000 the result is (600, 800, 0).
Engine::Vector3 DamageFlyManager::Launch(Engine::Vector3 direction) {
    Runtime::Random& random = _random ? *_random : Runtime::Random::Shared();
    const float angle = random.Range(-_deltaAngle, _deltaAngle);
    const float speed = random.Range(_minVelocity, _maxVelocity);
    return (Engine::Quaternion::Euler(0.0f, 0.0f, angle) * direction.normalized()) * speed;
}

void DamageFlyManager::ApplyChangeHP(Engine::Vector3 startPosition, Engine::Vector3 dir,
                                     const Game::Units::ChangeHPInfo& changeHPInfo) {
    if (changeHPInfo.ChangeHP == 0.0f)
        return;
    const ReasonChangeHP reason = changeHPInfo.ReasonChange;
    if (reason != ReasonChangeHP::Player && reason != ReasonChangeHP::PoisonDebuff &&
        reason != ReasonChangeHP::SolarDamage)
        return;
    // Taken only after the checks above, since a label that is never started would never return to
    // the pool.
    DamageFly* label = TakeLabel();
    if (!label)
        return;

    std::string text = Runtime::NumberFormat::ToString(changeHPInfo.ChangeHP);
    std::shared_ptr<Engine::UI::Font> font = _commonTextFont;
    // Limits the colour blend only; the size below uses the raw factor, so with _maxScale at 0.4 a
    // factor of 2 blends as 1 but scales the label to 1.8.
    const float t = std::clamp(changeHPInfo.Factor, 0.0f, 1.0f);
    Engine::Color textColor;
    Engine::Color blurColor;
    // Tested first, so a poison or solar tick keeps its own look even when its type is
    // SuperAttackDecrease.
    if (reason == ReasonChangeHP::SolarDamage || reason == ReasonChangeHP::PoisonDebuff) {
        text = Runtime::Format(reason == ReasonChangeHP::SolarDamage ? _solarFormat : _poisonFormat, text);
        font = _poisonTextFont;
        if (font)
            font->SetMaterial(_poisonTextMaterial);
        textColor = Lerp(_minDamageTextColor, _maxDamageTextColor, t);
        blurColor = Engine::Color::clear();
    } else if (changeHPInfo.TypeChangeHP == Game::Units::TypeChangeHP::SuperAttackDecrease) {
        textColor = _critDamageTextColor;
        blurColor = _critDamageBlurColor;
    } else {
        textColor = Lerp(_minDamageTextColor, _maxDamageTextColor, t);
        blurColor = Lerp(_minDamageBlurColor, _maxDamageBlurColor, t);
    }

    const bool leftSide = changeHPInfo.SideType == Game::Units::FlyDamageSideType::Left;
    // The side alone sets the horizontal sign: a dir.x of -3 becomes 3 for Left and stays -3
    // otherwise.
    const Engine::Vector3 direction{std::abs(dir.x) * (leftSide ? 1.0f : -1.0f), dir.y, dir.z};
    const Engine::Vector3 velocity = Launch(direction);
    // RemoveAction() calls the method that builds the delegate; it is not an empty delegate.
    label->SetDamage(text, std::move(font), textColor, blurColor, _maxScale * changeHPInfo.Factor, startPosition,
                     velocity, leftSide, RemoveAction());
}

void DamageFlyManager::ApplyMessage(Engine::Vector3 startPosition, Engine::Vector3 dir, const std::string& str,
                                    ReasonChangeHP reasonChangeHP) {
    if (reasonChangeHP != ReasonChangeHP::Enemy)
        return;
    DamageFly* label = TakeLabel();
    if (!label)
        return;
    // Messages keep the direction as given, with no mirroring by side.
    label->SetText(_missTextColor, _missBlurColor, str, startPosition, Launch(dir), RemoveAction());
}

void DamageFlyManager::RemoveDamageFly(DamageFly* damageFly) {
    _widgetPool.Remove(damageFly);
}

} // namespace UI::Effects
