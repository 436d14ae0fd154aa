#pragma once

#include "core/adapters/SoundManager.h"
#include "game/shared/StateRefresher.h"
#include "game/units/weapons/IConsumableInventory.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {
class MetagameData;
namespace InventoryItems {
class LaboratoryItem;
}
} // namespace Metagame::MetagameTablesData

namespace Game::Units::Weapons {

// The hero's bomb: a weapon whose trigger area is the blast. A throw moves it to the aimed point, switches it on
// for _timework seconds of game time (every valid collider there takes one blow), plays the blast and brings it
// back. It counts the bombs left, spends one bomb item per throw and keeps the HUD's bomb button informed.
class BombWeapon : public WeaponDamager {
public:
    using InventoryItem = Metagame::MetagameTablesData::InventoryItems::InventoryItem;
    using LaboratoryItem = Metagame::MetagameTablesData::InventoryItems::LaboratoryItem;

    void SetRefreshBombButtonAction(UI::Elements::RefreshBombButtonAction refreshBombButton) {
        _refreshBombButton = std::move(refreshBombButton);
    }
    // The inventory may be none (nothing is spent then); an ApplyDamage row gives the blast a fixed record of the
    // row's damage, any other row keeps the authored record. The tables are not read.
    void SetEquipedInfo(IConsumableInventory* inventory, const Metagame::MetagameTablesData::MetagameData* metagameData,
                        InventoryItem* inventoryItem, std::int32_t count, const LaboratoryItem* laboratoryItem);
    void SetShotCount(std::int32_t shotCount) { _shotCount = shotCount; }
    std::int32_t shotCount() const { return _shotCount; }
    // Bombs that really went off since the weapon was made.
    std::int32_t firedCount() const { return _firedCount; }

    // The bomb button's look while aiming, after aiming was cancelled, and when there is nothing to aim at.
    void Aiming() { RefreshState(UI::Elements::BombState::Aiming); }
    void ReadyToUse() { RefreshState(UI::Elements::BombState::ReadyToUse); }
    void HavntEnemies() { RefreshState(UI::Elements::BombState::HavntEnemies); }

    // Throws one bomb at `pos`; false, telling nobody, when none is left. A throw during a blast first ends that
    // blast where it rests, and only what is at the new point takes a blow, from the next physics step on.
    bool Fire(Engine::Vector3 pos);
    // Adds `layerOrder` to the sorting order of every renderer on an active object of the weapon.
    void Reorder(int layerOrder);
    void ApplyMultiplier(float multiplier);

    HALVO_FIELDS_DERIVED(BombWeapon, WeaponDamager, HALVO_FIELD(_explosionEffect, "_explosionEffect"),
                         HALVO_FIELD(_explosion, "_explosion"),
                         HALVO_FIELD(_order, "_order"), HALVO_FIELD(_timework, "_timework"),
                         HALVO_FIELD(_cooldown, "_cooldown"), HALVO_FIELD(_color, "_color"))

protected:
    void Awake() override;
    void Start() override;

private:
    void TintExplosionEffect();
    void RefreshState(UI::Elements::BombState state);
    void RefreshCooldown(bool withCooldown);
    void EndBlast();
    void RestartContacts();
    Engine::Routine Blast();

    Engine::ObjectRef<Engine::Render::ParticleSystem> _explosionEffect;
    // The sound subsystem's manager plays it; its clips come with that subsystem.
    std::shared_ptr<const Sound::SoundModel> _explosion;
    std::int32_t _order = 40;
    float _timework = 1.0f;
    float _cooldown = 1.0f;
    Engine::Color _color = Engine::Color::white();
    std::int32_t _shotCount = 0;
    std::int32_t _firedCount = 0;
    UI::Elements::RefreshBombButtonAction _refreshBombButton;
    IConsumableInventory* _inventory = nullptr;
    InventoryItem* _inventoryItem = nullptr;
    const LaboratoryItem* _laboratoryItem = nullptr;
    bool _blasting = false;
    Engine::Vector3 _restPosition;
};

} // namespace Game::Units::Weapons
