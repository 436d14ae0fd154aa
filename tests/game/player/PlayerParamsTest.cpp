#include "game/player/ITrapBuff.h"
#include "game/player/Player.h"

#include "data/global/PlayerStatistics.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/PlayerHelperData.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "tests/common/battle/InventoryDouble.h"
#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

using Metagame::MetagameTablesData::HeroData;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::MetagameData;
using Metagame::MetagameTablesData::SettingData;
using Metagame::MetagameTablesData::InventoryItems::EquipmentItem;
using Metagame::MetagameTablesData::InventoryItems::GameItem;
using Metagame::MetagameTablesData::InventoryItems::HeroParamType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::InventoryItems::ItemData;
using Metagame::MetagameTablesData::InventoryItems::LaboratoryItem;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData;

// The armed hero with a zone weapon template: a trigger circle pulsing its weapon once a second. Without ground
// the hero falls, so its gravity is off and the zone stays where the units are.
constexpr const char* ZoneHeroTemplateJson = R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "HealthController", "id": 2},
  {"type": "BodyDouble", "id": 3},
  {"type": "Player", "fields": {"RigidBody": {"ref": 1}, "_healthController": {"ref": 2},
                                "_physicsController": {"ref": 3}, "_weaponDamager": {"ref": 4},
                                "_zoneWeaponProto": {"asset": "Tests/Zone"}, "_normalGravity": 0}}],
  "children": [{"name": "Weapon", "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
    {"type": "WeaponDamager", "id": 4}]}]}]})";

constexpr const char* ZoneTemplateJson = R"({"objects": [{"name": "Zone", "components": [
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
  {"type": "WeaponDamager", "id": 1},
  {"type": "PeriodicWeaponDamagerEnabler", "fields": {"_periodTime": 1, "_weaponDamager": {"ref": 1}}}]}]})";

class TrapBuffDouble : public Engine::Component, public ITrapBuff {
public:
    void Initialization(float time, float percentDamage) override {
        this->time = time;
        this->percentDamage = percentDamage;
    }
    void Apply() override { ++applied; }
    float time = 0.0f;
    float percentDamage = 0.0f;
    int applied = 0;
};

// One equipped item: its catalogue entry, the held entry (its count is the level) and its one data row.
struct Gear {
    GameItem item;
    InventoryItem held;
    std::unique_ptr<ItemData> row;
};

// Alesha's hero row (base damage 10, spread 20%, super attack 30, 100 health points) in the mission's tables,
// and the hero made again with the items the test equips.
class PlayerParamsTest : public Testing::CombatTest {
protected:
    PlayerParamsTest() {
        Engine::ComponentRegistry::Register<TrapBuffDouble>("TrapBuff");
        auto zone = Engine::Template::Read(ZoneTemplateJson, "Zone.prefab.json");
        EXPECT_TRUE(zone.Ok()) << zone.message();
        Engine::Resources::AddOverride("Tests/Zone", std::move(zone.value()));
        heroTemplate = Testing::ReadTemplate(ZoneHeroTemplateJson, "ZoneHero.prefab.json");
        game.data = std::make_unique<MetagameData>();
        game.data->Settings = std::vector<SettingData>{{"MaxHealCountInBattle", "3"}};
        HeroData dobrynya;
        dobrynya.SetHeroType(Metagame::HeroType::Dobrynya);
        dobrynya.SetHealPoint(999.0f);
        game.data->Heroes = {dobrynya, HeroRow(10.0f, 20.0f)};
        game.inventoryDouble = std::make_unique<Halvo::Testing::InventoryDouble>();
    }

    static HeroData HeroRow(float baseDamage, float percentSpread) {
        HeroData alesha;
        alesha.SetHeroType(Metagame::HeroType::Alesha);
        alesha.SetBaseDamage(baseDamage);
        alesha.SetPercentSpread(percentSpread);
        alesha.SetSuperAttackDamage(30.0f);
        alesha.SetHealPoint(100.0f);
        return alesha;
    }

    void Equip(ItemType type, std::unique_ptr<ItemData> row, std::int32_t count = 1) {
        auto& gear =
            *gears.emplace_back(std::make_unique<Gear>(Gear{{"gear", "gear", type}, {"gear", count}, nullptr}));
        gear.row = std::move(row);
        gear.item.ItemDataList().push_back(gear.row.get());
        game.inventoryDouble->equiped.emplace_back(&gear.held, &gear.item);
    }
    void EquipItem(ItemType type, HeroParamType param, float value) {
        auto row = std::make_unique<EquipmentItem>();
        row->SetHeroParamType(param);
        row->SetParamValue(value);
        Equip(type, std::move(row));
    }
    void EquipHelper(float damagePercent, float healthPercent, float superAttackPercent) {
        auto row = std::make_unique<PlayerHelperData>();
        row->SetDamagePercent(damagePercent);
        row->SetHealthPercent(healthPercent);
        row->SetSuperAttackPercent(superAttackPercent);
        Equip(ItemType::PlayerHelperItem, std::move(row));
    }
    void EquipPotion(HeroParamType param, float value) {
        auto row = std::make_unique<LaboratoryItem>();
        row->SetHeroParamType(param);
        row->SetParamValue(value);
        Equip(ItemType::PotionItem, std::move(row), 3);
    }

    Units::ChangeHPInfo& Attack() { return *settings.HitInfos[0].DamageInfo(); }
    Units::ChangeHPInfo& Super() { return *settings.HitInfos[1].DamageInfo(); }
    void Damage(float amount, Units::ReasonChangeHP reason = Units::ReasonChangeHP::Enemy) {
        Units::ChangeHPInfo hit(nullptr, reason, Units::TypeChangeHP::Decrease, amount, 1.0f,
                                Units::FlyDamageSideType::Left);
        health->ReciveChangerHP(hit, nullptr);
    }

    std::vector<std::unique_ptr<Gear>> gears;
};

TEST_F(PlayerParamsTest, TheHeroTableTheEquipmentAndTheHelperMakeHealthAndDamage) {
    struct Case {
        const char* name;
        float helperDamage = 0, helperHealth = 0, helperSuper = 0;
        float healthItem = 0, damageItem = 0, critItem = 0;
        float health, minAttack, maxAttack, superAttack;
    };
    const Case cases[] = {
        {"bare", 0, 0, 0, 0, 0, 0, 100.0f, 10.0f, 12.0f, 30.0f},
        {"helper of 10% damage: the factor enters the maximum twice", 10, 0, 0, 0, 0, 0, 100.0f, 11.0f, 14.52f, 30.0f},
        {"health item and helper health", 0, 50, 0, 20, 0, 0, 180.0f, 10.0f, 12.0f, 30.0f},
        {"damage and crit items, helper super attack", 0, 0, 50, 0, 5, 10, 100.0f, 15.0f, 18.0f, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gears.clear();
        game.inventoryDouble->equiped.clear();
        if (c.helperDamage || c.helperHealth || c.helperSuper)
            EquipHelper(c.helperDamage, c.helperHealth, c.helperSuper);
        EquipItem(ItemType::AleshaArmorItem, HeroParamType::Health, c.healthItem);
        EquipItem(ItemType::AleshaWeaponItem, HeroParamType::Damage, c.damageItem);
        EquipItem(ItemType::AleshaShouldersItem, HeroParamType::CritDamage, c.critItem);
        // Neither another hero's weapon nor a potion adds anything.
        EquipItem(ItemType::DobrynyaWeaponItem, HeroParamType::Damage, 100.0f);
        EquipPotion(HeroParamType::IncreaseValueHealth, 100.0f);
        Spawn();
        EXPECT_FLOAT_EQ(health->GetTotalHealthPoint(), c.health);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), c.health);
        EXPECT_FLOAT_EQ(Attack().MinChangeHP, c.minAttack);
        EXPECT_FLOAT_EQ(Attack().MaxChangeHP, c.maxAttack);
        EXPECT_FLOAT_EQ(Super().MinChangeHP, c.superAttack);
        EXPECT_FLOAT_EQ(Super().MaxChangeHP, c.superAttack);
        // The weapon holds the attack record, its amount drawn in the range, and waits switched off.
        EXPECT_GE(Attack().ChangeHP, std::round(c.minAttack));
        EXPECT_LE(Attack().ChangeHP, std::round(c.maxAttack));
        EXPECT_FALSE(player->weaponDamager()->IsEnabled());
    }
}

TEST_F(PlayerParamsTest, AHeroWithoutATableRowKeepsItsTemplateValues) {
    Runtime::LogCapture log;
    game.data->Heroes.erase(game.data->Heroes.begin() + 1);
    Spawn();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no row for Alesha"));
    EXPECT_FLOAT_EQ(health->GetTotalHealthPoint(), 100.0f);
    EXPECT_FLOAT_EQ(Attack().MinChangeHP, 10.0f);
    EXPECT_FLOAT_EQ(Super().MinChangeHP, 40.0f);
}

TEST_F(PlayerParamsTest, AReadyPotionKeepsTheHeroAliveAndTheHealthBarFollows) {
    struct Case {
        bool potion;
        float healthAfterHit;
        float healthNextFrame;
    };
    const Case cases[] = {{true, 1.0f, 101.0f}, {false, 0.0f, 0.0f}};
    Frame(150); // the first potion is ready 2 s into the game
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potion ? "potion" : "none");
        gears.clear();
        game.inventoryDouble->equiped.clear();
        if (c.potion)
            EquipPotion(HeroParamType::IncreaseValueHealth, 100.0f);
        game.gui.battleInfo.healthBar.clear();
        Spawn();
        Damage(1000.0f);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), c.healthAfterHit);
        Frame();
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), std::min(c.healthNextFrame, 100.0f));
        ASSERT_FALSE(game.gui.battleInfo.healthBar.empty());
        EXPECT_FLOAT_EQ(game.gui.battleInfo.healthBar.back(), std::min(c.healthNextFrame, 100.0f) / 100.0f);
    }
}

TEST_F(PlayerParamsTest, MultipliersScaleTheSpawnsValues) {
    EquipPotion(HeroParamType::IncreaseValueHealth, 30.0f);
    Spawn();
    player->ApplyAttackMultiplier(1.5f);
    player->ApplySuperAttackMultiplier(2.0f);
    EXPECT_FLOAT_EQ(Attack().MinChangeHP, 15.0f);
    EXPECT_FLOAT_EQ(Attack().MaxChangeHP, 18.0f);
    EXPECT_GE(Attack().ChangeHP, 15.0f) << "the weapon was handed the new range";
    EXPECT_FLOAT_EQ(Super().MaxChangeHP, 60.0f);

    player->ApplyStaminaPointsMultiplier(2.0f);
    player->ApplyStaminaPointsMultiplier(1.5f);
    EXPECT_FLOAT_EQ(player->StaminaPointsForRoll(), 150.0f) << "stamina multipliers compound";

    player->ApplyHealMultiplier(3.0f);
    player->ApplyHealMultiplier(2.0f);
    Damage(80.0f);
    player->Heal();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 80.0f) << "only the last heal multiplier counts: 30 x 2";
}

TEST_F(PlayerParamsTest, HelperChargesPerPickupAreRoundedDown) {
    struct Case {
        float multiplier;
        std::int32_t perPickup;
    };
    for (const Case& c : {Case{1.5f, 1}, Case{2.0f, 2}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.multiplier);
        Spawn();
        player->ApplyChargeHelperMultiplier(c.multiplier);
        EXPECT_EQ(player->PlayerHelperIncreaseChargeCount(), c.perPickup);
        player->AddChangePlayerHelperCount();
        EXPECT_EQ(player->playerHelperInfo().Count, c.perPickup);
    }
}

TEST_F(PlayerParamsTest, HelperUsesAndSuperAttacksHealOrHurtByTheirModifier) {
    struct Case {
        const char* name;
        bool helper;
        float percent;
        float healthAfter;
    };
    // From 50 of 100 health points.
    const Case cases[] = {{"helper hurts", true, -10.0f, 40.0f},
                          {"helper heals", true, 20.0f, 70.0f},
                          {"super attack heals", false, 25.0f, 75.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spawn();
        Damage(50.0f);
        if (c.helper) {
            player->ApplyUseHelperHeal(c.percent);
            player->AddChangePlayerHelperCount();
            player->UsePlayerHelper();
        } else {
            player->ApplySuperAttackHeal(c.percent);
            player->ChangeSuperAttackCount(1);
            ASSERT_TRUE(player->SpendSuperAttack());
        }
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), c.healthAfter);
    }
}

TEST_F(PlayerParamsTest, StatisticsTakeTheStoredAutoAttackSwitch) {
    struct Case {
        bool stored;
        bool alreadyUsed;
        bool usedAfter;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.stored << c.alreadyUsed);
        game.autoAttack = c.stored;
        ::Game::Statistics::PlayerStatistics counters;
        counters.UseAutoAttack = c.alreadyUsed;
        player->SetGameStatistics(&counters);
        EXPECT_EQ(player->IsAutoAttack(), c.stored);
        EXPECT_EQ(counters.UseAutoAttack, c.usedAfter);
    }
}

TEST_F(PlayerParamsTest, TheTrapBusterBuffAppliesAfterTrapDamageOnly) {
    Spawn();
    player->ApplyTrapBusterBuff(5.0f, 1.3f);
    auto* buff = player->sceneObject().GetComponent<TrapBuffDouble>();
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->time, 5.0f);
    EXPECT_FLOAT_EQ(buff->percentDamage, 1.3f);
    Damage(5.0f, Units::ReasonChangeHP::Enemy);
    EXPECT_EQ(buff->applied, 0);
    Damage(5.0f, Units::ReasonChangeHP::Trap);
    EXPECT_EQ(buff->applied, 1);
}

TEST_F(PlayerParamsTest, AZoneStrikesItsShareOfTheAttackWithinItsRadiusEveryPulse) {
    game.data->Heroes = {HeroRow(40.0f, 0.0f)};
    Spawn();
    Units::HealthController* inside = nullptr;
    Units::HealthController* beyond = nullptr;
    Enemy("Inside", &inside)->transform().parent()->SetPosition(Engine::Vector2{2.5f, 0.0f});
    Enemy("Beyond", &beyond)->transform().parent()->SetPosition(Engine::Vector2{4.0f, 0.0f});
    EXPECT_EQ(player->zoneWeapon(), nullptr);
    player->ApplyZoneDamag(); // nothing without a zone

    // A tournament's radius modifier {3, 25}.
    player->InitZoneDamag(DamageZoneInfo{3.0f, 0.25f, false});
    Units::Weapons::WeaponDamager* zone = player->zoneWeapon();
    ASSERT_NE(zone, nullptr);
    Frame(5);
    EXPECT_FLOAT_EQ(inside->GetCurrentHealthPoint(), 90.0f);
    EXPECT_FLOAT_EQ(beyond->GetCurrentHealthPoint(), 100.0f);
    Frame(55);
    EXPECT_FLOAT_EQ(inside->GetCurrentHealthPoint(), 80.0f) << "a pulse every second";

    player->ApplyZoneDamag();
    Frame(5);
    EXPECT_FLOAT_EQ(inside->GetCurrentHealthPoint(), 70.0f);
    Frame(150);
    EXPECT_FLOAT_EQ(inside->GetCurrentHealthPoint(), 70.0f) << "single pulses from then on";

    player->InitZoneDamag(DamageZoneInfo{5.0f, 0.5f, false});
    EXPECT_EQ(player->zoneWeapon(), zone);
    Frame(60);
    EXPECT_FLOAT_EQ(inside->GetCurrentHealthPoint(), 70.0f) << "the pulse mode is kept";
    player->ApplyZoneDamag();
    Frame(5);
    EXPECT_FLOAT_EQ(inside->GetCurrentHealthPoint(), 50.0f);
    EXPECT_FLOAT_EQ(beyond->GetCurrentHealthPoint(), 80.0f) << "the wider zone reaches it";
}

} // namespace
} // namespace Game::Player
