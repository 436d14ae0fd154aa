#pragma once

#include "game/presentation/DamageFly.h"
#include "game/shared/IDamageFlyManager.h"
#include "game/utilites/ItemPool.h"
#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Font.h"

#include <memory>
#include <string>

namespace UI::Effects {

// The battle HUD's damage numbers and floating messages: decides text, font, colours, size and launch of each
// and starts a pooled label with it. Only the hero's hits, poison and solar ticks show numbers; only enemies'
// messages (misses, blocks) show.
class DamageFlyManager : public Engine::Component, public IDamageFlyManager {
public:
    DamageFlyManager() = default;

    Engine::ObjectRef<DamageFly> _prototype;
    Engine::Color _minDamageBlurColor = Engine::Color::clear();
    Engine::Color _maxDamageBlurColor = Engine::Color::clear();
    Engine::Color _critDamageBlurColor = Engine::Color::clear();
    Engine::Color _missBlurColor = Engine::Color::clear();
    Engine::Color _minDamageTextColor = Engine::Color::white();
    Engine::Color _maxDamageTextColor = Engine::Color::white();
    Engine::Color _critDamageTextColor = Engine::Color::white();
    Engine::Color _missTextColor = Engine::Color::white();
    // Extra size per unit of hit factor.
    float _maxScale = 0.4f;
    // Degrees either way.
    float _deltaAngle = 15.0f;
    float _minVelocity = 1000.0f;
    float _maxVelocity = 2000.0f;
    std::string _poisonFormat = "<sprite=1>{0}";
    std::shared_ptr<Engine::UI::Font> _poisonTextFont;
    // Set as the poison font's material before each use.
    std::shared_ptr<Engine::Render::Material> _poisonTextMaterial;
    std::shared_ptr<Engine::UI::Font> _commonTextFont;
    // Shock ticks show no number.
    std::string _shockFormat = "<sprite=1>{0}";
    std::string _solarFormat = "<sprite=1>{0}";

    HALVO_FIELDS(DamageFlyManager, HALVO_FIELD(_prototype, "_prototype"),
                 HALVO_FIELD(_minDamageBlurColor, "_minDamageBlurColor"),
                 HALVO_FIELD(_maxDamageBlurColor, "_maxDamageBlurColor"),
                 HALVO_FIELD(_critDamageBlurColor, "_critDamageBlurColor"),
                 HALVO_FIELD(_missBlurColor, "_missBlurColor"), HALVO_FIELD(_minDamageTextColor, "_minDamageTextColor"),
                 HALVO_FIELD(_maxDamageTextColor, "_maxDamageTextColor"),
                 HALVO_FIELD(_critDamageTextColor, "_critDamageTextColor"),
                 HALVO_FIELD(_missTextColor, "_missTextColor"), HALVO_FIELD(_maxScale, "_maxScale"),
                 HALVO_FIELD(_deltaAngle, "_deltaAngle"), HALVO_FIELD(_minVelocity, "_minVelocity"),
                 HALVO_FIELD(_maxVelocity, "_maxVelocity"), HALVO_FIELD(_poisonFormat, "_poisonFormat"),
                 HALVO_FIELD(_poisonTextFont, "_poisonTextFont"),
                 HALVO_FIELD(_poisonTextMaterial, "_poisonTextMaterial"),
                 HALVO_FIELD(_commonTextFont, "_commonTextFont"), HALVO_FIELD(_shockFormat, "_shockFormat"),
                 HALVO_FIELD(_solarFormat, "_solarFormat"))

    void ApplyChangeHP(Engine::Vector3 startPosition, Engine::Vector3 dir,
                       const Game::Units::ChangeHPInfo& changeHPInfo) override;
    void ApplyMessage(Engine::Vector3 startPosition, Engine::Vector3 dir, const std::string& str,
                      Game::Units::ReasonChangeHP reasonChangeHP) override;
    // Back to the pool; each label calls it when its life ends.
    void RemoveDamageFly(DamageFly* damageFly);

    // The generator of the launch tilts and speeds; Runtime::Random::Shared() unless set. Must outlive the manager.
    void SetRandom(Runtime::Random& random) { _random = &random; }

protected:
    void Awake() override;

private:
    // An activated label from the pool; null without a template.
    DamageFly* TakeLabel();
    DamageFly::RemoveAction RemoveAction();
    // Normalised, tilted by a drawn angle, then given a drawn speed.
    Engine::Vector3 Launch(Engine::Vector3 direction);

    Game::Utilites::ItemPool<DamageFly> _widgetPool;
    Runtime::Random* _random = nullptr;
    bool _missingPrototypeLogged = false;
};

} // namespace UI::Effects
