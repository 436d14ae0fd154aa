/*
 * Tints the explosion once on waking, then makes each throw a timed blast: Fire spends a bomb,
 * moves the weapon, switches it on and starts a routine that waits and calls EndBlast. The
 * _blasting flag and _restPosition tie these together, so a finished wait and a new throw end a
 * blast by the same path, and only once. The button hears of counts and states through a callback
 * that may be unset.
 */
#include "game/units/weapons/BombWeapon.h"

#include "data/tables/LaboratoryItem.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Renderer.h"

namespace Game::Units::Weapons {

using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
using Metagame::MetagameTablesData::InventoryItems::HeroParamType;

void BombWeapon::Awake() {
    TintExplosionEffect();
}

void BombWeapon::Start() {
    // Gives the button its first count, with no cooldown to show.
    RefreshCooldown(false);
}

void BombWeapon::TintExplosionEffect() {
    Engine::Render::ParticleSystem* effect = _explosionEffect.Get();
    if (!effect)
        return;
    for (Engine::Render::Renderer* renderer : effect->GetComponentsInChildren<Engine::Render::Renderer>(true)) {
        renderer->SetSortingOrder(_order);
        auto* system = renderer->GetComponent<Engine::Render::ParticleSystem>();
        if (!system)
            continue;
        system->main().startColor = _color;
        Engine::Render::MinMaxGradient& overLifetime = system->colorOverLifetime().color;
        // Only a gradient has colour keys to tint; other modes stay as they are.
        if (overLifetime.mode != Engine::Render::MinMaxGradient::Mode::Gradient)
            continue;
        std::vector<Engine::Render::GradientColorKey> keys = overLifetime.gradient().colorKeys();
        // Multiplying keeps the gradient's own variation: a red of 0.8 under a tint of 0.5 becomes
        // 0.4, and a white tint changes nothing.
        for (Engine::Render::GradientColorKey& key : keys)
            key.color = {key.color.r * _color.r, key.color.g * _color.g, key.color.b * _color.b,
                         key.color.a * _color.a};
        overLifetime = Engine::Render::MinMaxGradient(
            Engine::Render::Gradient(std::move(keys), overLifetime.gradient().alphaKeys()));
    }
}

void BombWeapon::SetEquipedInfo(IConsumableInventory* inventory, const Metagame::MetagameTablesData::MetagameData*,
                                InventoryItem* inventoryItem, std::int32_t count,
                                const LaboratoryItem* laboratoryItem) {
    // Plain pointers, not owned: the inventory and the item must still exist at each later throw.
    _inventory = inventory;
    _inventoryItem = inventoryItem;
    _laboratoryItem = laboratoryItem;
    _shotCount = count;
    if (laboratoryItem && laboratoryItem->GetHeroParamType() == HeroParamType::ApplyDamage) {
        // A new record instead of an edit, so any other holder of the old one sees no change.
        _damageInfo = std::make_shared<ChangeHPInfo>(
            nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease,
            static_cast<float>(laboratoryItem->GetDamageBombModifiedParamValue()), 1.0f, FlyDamageSideType::Right);
    }
}

void BombWeapon::RefreshState(UI::Elements::BombState state) {
    if (_refreshBombButton)
        _refreshBombButton(UI::Elements::RefreshType::State, UI::Elements::StateRefresher{state});
}

void BombWeapon::RefreshCooldown(bool withCooldown) {
    if (_refreshBombButton)
        _refreshBombButton(UI::Elements::RefreshType::Cooldown,
                           UI::Elements::CooldownBombRefresher{_shotCount, _cooldown, withCooldown});
}

bool BombWeapon::Fire(Engine::Vector3 pos) {
    if (_shotCount < 1)
        return false;
    --_shotCount;
    ++_firedCount;
    // Drops the earlier blast's timer. With _timework 1 and throws at 0 and 0.4 s, it would
    // otherwise end the second blast at 1 s, after only 0.6 s.
    StopAllCoroutines();
    // A blast still under way goes back to rest first, so the weapon never rests at a thrown point.
    EndBlast();
    _restPosition = transform().position();
    transform().SetPosition(pos);
    RestartContacts();
    if (_inventory)
        _inventory->RemoveItem(_inventoryItem, 1, ChangeAmountReason::SpendInMission);
    // Sent after the count went down, so the button shows the bombs left.
    RefreshCooldown(true);
    _blasting = true;
    SetEnable(true);
    if (Engine::Render::ParticleSystem* effect = _explosionEffect.Get())
        effect->Play();
    if (Sound::SoundManager* sounds = Sound::SoundManager::Instance())
        sounds->PlaySound(transform().position(), _explosion.get(), false);
    StartCoroutine(Blast());
    return true;
}

void BombWeapon::RestartContacts() {
    // The contacts the area kept belong to where it was; cycling its colliders ends them now, and the next
    // physics step reports what lies at the new point.
    for (Engine::Physics2D::Collider2D* collider : GetComponents<Engine::Physics2D::Collider2D>()) {
        // A collider that was off must stay off, and cycling it would switch it on.
        if (!collider->enabled())
            continue;
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

Engine::Routine BombWeapon::Blast() {
    co_await Engine::WaitForSeconds{_timework};
    EndBlast();
}

void BombWeapon::EndBlast() {
    // Fire calls this on every throw. Without the check, a throw from rest would first jump to a
    // rest position that is unset or out of date.
    if (!_blasting)
        return;
    _blasting = false;
    transform().SetPosition(_restPosition);
    SetEnable(false);
}

void BombWeapon::Reorder(int layerOrder) {
    // An offset keeps the renderers' order among themselves, and calls add up: 40 raised by 5
    // twice is 50. TintExplosionEffect writes a fixed order, so an offset given to the effect
    // before Awake is lost.
    for (Engine::Render::Renderer* renderer : GetComponentsInChildren<Engine::Render::Renderer>(false))
        renderer->SetSortingOrder(renderer->sortingOrder() + layerOrder);
}

// Scales the record in place, so calls compound: 2 and then 1.5 triple the damage. A later
// SetEquipedInfo with an ApplyDamage row brings a new record without the factor.
void BombWeapon::ApplyMultiplier(float multiplier) {
    if (!_damageInfo)
        return;
    _damageInfo->MinChangeHP *= multiplier;
    _damageInfo->MaxChangeHP *= multiplier;
    _damageInfo->ChangeHP *= multiplier;
}

} // namespace Game::Units::Weapons
