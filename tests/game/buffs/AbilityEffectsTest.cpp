/*
 * Runs three defensive abilities, damage block, barbed defence and swamp bubble, on a hero in a
 * simulated battle and watches their effects through animator triggers. The fixture writes the
 * effect templates into content packages, points the settings records at them and spawns the hero
 * with an ability point and a zone weapon. Each test creates a buff, which places its effect at
 * that point, then applies it, deals damage and steps time. The effect's animator must get its
 * controller before Apply, so that the first trigger can be seen.
 */
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/BarbedDefenseBuffEffectSettings.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/DamageBlockEffectSettings.h"
#include "game/buffs/Registration.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/buffs/SwampBubbleBuffEffectSettings.h"
#include "game/buffs/SwampBubbleEffectController.h"
#include "game/player/ExtraSettingsPlayer.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/runtime/Json.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/game/buffs/BuffTestDoubles.h"
#include "tests/game/buffs/HeroAbilityPoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Game::Buffs {
namespace {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Testing::AbilityRow;
using Units::ChangeHPInfo;
using Units::FlyDamageSideType;
using Units::ReasonChangeHP;
using Units::RecieveDamageType;
using Units::TypeChangeHP;

// The hero's zone weapon, as the hero settings give it.
constexpr const char* ZoneJson = R"({"objects": [{"name": "Zone", "components": [
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
  {"type": "WeaponDamager", "id": 1},
  {"type": "PeriodicWeaponDamagerEnabler", "fields": {"_periodTime": 1, "_weaponDamager": {"ref": 1}}}]}]})";

// The effect templates: an animator each; the bubble with its controller and the counter's point.
const std::string ShieldJson = R"({"objects": [{"name": "Shield", "components": [{"type": "Animator"}]}]})";
const std::string ThornsJson = R"({"objects": [{"name": "Thorns", "components": [{"type": "Animator"}]}]})";
const std::string BubbleJson = R"({"objects": [{"name": "Bubble", "components": [
  {"type": "SwampBubbleEffectController", "fields": {"_counterTransform": {"ref": 1}}}, {"type": "Animator"}],
  "children": [{"name": "Counter", "id": 1}]}]})";

// The hero spawned with its ability point and zone weapon, the mission's effect settings with one record of each
// defensive ability (constructor defaults), and their templates in the content packages.
class AbilityEffectsTest : public ::testing::Test {
protected:
    // Order matters: types are registered before templates naming them are read, and packages,
    // overrides and settings are in place before the hero spawns.
    AbilityEffectsTest() {
        RegisterTypes();
        // Bundles and the path resolver are reached through static calls and outlast a fixture, so
        // each test starts by resetting them.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        // The templates are split over two packages, so effects have to be found in both "default"
        // and "addition_default".
        TablesTest::WritePackage("default", {{"Effects/Shield.prefab.json", ShieldJson}});
        TablesTest::WritePackage("addition_default", {{"Effects/Thorns.prefab.json", ThornsJson},
                                                      {"Effects/Bubble.prefab.json", BubbleJson}});
        auto zone = Engine::Template::Read(ZoneJson, "Zone.prefab.json");
        // Only non-fatal checks work in a constructor, because the fatal ones return from the
        // function; hence the null guards further down.
        EXPECT_TRUE(zone.Ok()) << zone.message();
        Engine::Resources::AddOverride("Tests/Zone", std::move(zone.value()));
        // The record names the template by its path in the package without ".prefab.json".
        block.PrefubName = "Effects/Shield";
        barbed.PrefubName = "Effects/Thorns";
        bubble.PrefubName = "Effects/Bubble";
        // The settings hold addresses of the fixture's own records, so a test can still change a
        // record, such as block.FinishTime, before it creates the buff.
        settings.Settings = {
            {BuffType::BlockDamage, &block}, {BuffType::BarbedDefense, &barbed}, {BuffType::SwampBubble, &bubble}};
        buffHelper.settings = &settings;

        heroTemplate = ZonedHero();
        // The battle gets a bare pointer; the fixture keeps ownership and must hold the template
        // while heroes are spawned from it.
        battle.game().heroTemplate = heroTemplate.get();
        hero = battle.SpawnHero({0.0f, 0.0f});
        EXPECT_NE(hero, nullptr);
        if (hero) {
            EXPECT_NE(Testing::GiveAbilityPoint(hero->sceneObject()), nullptr);
        }
        EXPECT_NE(hero ? hero->GetPlayerHelperAbilityTransform() : nullptr, nullptr);
    }

    // The battle's hero with the zone weapon above.
    static std::unique_ptr<Engine::Template> ZonedHero() {
        // Starts from the real hero content and changes one field in memory, so the tests follow
        // edits to that content. The Player component must be on the first object for the loop to
        // find it.
        std::ifstream file(std::filesystem::path(BuildPaths::SourceDir) / "content/Battle/Heroes/Hero.prefab.json");
        Runtime::Json hero = Runtime::Json::parse(file);
        for (Runtime::Json& component : hero["objects"][0]["components"])
            if (component["type"] == "Player")
                component["fields"]["_zoneWeaponProto"] = {{"asset", "Tests/Zone"}};
        auto read = Engine::Template::Read(hero.dump(), "ZonedHero.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        return read.Ok() ? std::move(read.value()) : nullptr;
    }

    // The animator of the effect placed at the ability point, playing TriggerController.
    Engine::Animator& EffectAnimator() {
        // The search includes inactive objects because the barbed defence effect stays switched
        // off until Apply.
        auto* animator = hero->GetPlayerHelperAbilityTransform()->GetComponentInChildren<Engine::Animator>(true);
        EXPECT_NE(animator, nullptr);
        // An animator that already has a controller keeps it, so calling this again does not swap
        // it.
        if (animator && !animator->controller())
            animator->SetController(Testing::TriggerController());
        return *animator;
    }
    static bool Pending(const Engine::Animator& animator, const char* trigger) { return animator.GetBool(trigger); }

    Units::HealthController& Health() { return *hero->GetComponent<Units::HealthController>(); }
    // Sends one blow through the hero's health controller and returns how it was taken, which
    // tells a blocked hit from a received one. Without an enemy the blow has no attacker, which is
    // enough where direction does not matter.
    RecieveDamageType Damage(float points, Testing::EnemyDouble* enemy = nullptr) {
        ChangeHPInfo change(nullptr, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, points, 1.0f,
                            FlyDamageSideType::Back);
        change.EnemyController = enemy;
        return Health().ReciveChangerHP(change, nullptr);
    }
    // An enemy with 100 health points at x, with a body on the enemies' layer.
    Units::HealthController& Enemy(float x) {
        Engine::SceneObject* enemy = Engine::SceneObject::Create("Enemy");
        enemy->transform().SetPosition(Engine::Vector2{x, 0.5f});
        Engine::SceneObject* body = Engine::SceneObject::Create("EnemyBody");
        body->SetLayer(Assets::Sources::Game::Utilites::PhysicsUtils::GetLayer(
            Assets::Sources::Game::Utilites::GameLayer::Enemies));
        body->transform().SetParent(&enemy->transform(), false);
        body->AddComponent<Engine::Physics2D::BoxCollider2D>();
        auto* health = enemy->AddComponent<Units::HealthController>();
        health->SetHealthPoints(100.0f);
        enemy->AddComponent<Testing::EnemyDouble>();
        return *health;
    }

    Halvo::Testing::BattleScenario battle;
    DamageBlockEffectSettings block;
    BarbedDefenseBuffEffectSettings barbed;
    SwampBubbleBuffEffectSettings bubble;
    BuffEffectsSettings settings;
    Testing::BuffHelperDouble buffHelper;
    std::unique_ptr<Engine::Template> heroTemplate;
    Player::Player* hero = nullptr;
    // Counts finish callbacks instead of setting a flag, so a second call would show as 2.
    int finished = 0;
};

TEST_F(AbilityEffectsTest, ADamageBlockWithALongerEndAnimationEndsItAtOnceAndLastsAsLongAsIt) {
    // Longer than the 1 given in the ability row, which leaves no time before the end animation.
    // The block then lasts 2 seconds, not 1.
    block.FinishTime = 2.0f;
    ILevelBuff* buff =
        DamageBlockBuff::Create(hero->sceneObject(), AbilityRow(BuffType::BlockDamage, "a:1\nb:10"), buffHelper);
    Engine::Animator& shield = EffectAnimator();
    buff->Apply(nullptr);
    EXPECT_TRUE(Pending(shield, "Start"));
    // Two frames are enough for "End" to be set, although the block itself keeps working.
    battle.Step(2);
    EXPECT_TRUE(Pending(shield, "End"));
    battle.StepSeconds(1.5);
    EXPECT_EQ(Damage(10.0f), RecieveDamageType::Block) << "t = 1.5 of the end animation's 2";
    // Brings the total to just over 2.1 seconds, past the end animation, so the next hit gets
    // through.
    battle.StepSeconds(0.6);
    EXPECT_EQ(Damage(10.0f), RecieveDamageType::Recieve);
    battle.ExpectNoErrors();
}

TEST_F(AbilityEffectsTest, BarbedDefencesEffectShowsForThePeriodAndItsHitTriggerFollowsTheHerosFacing) {
    ILevelBuff* buff = BarbedDefenseBuff::Create(
        hero->sceneObject(), AbilityRow(BuffType::BarbedDefense, "a:4\nb:50\nc:0\nd:12"), buffHelper);
    buff->SetFinishCallback([this] { ++finished; });
    Engine::Animator& thorns = EffectAnimator();
    // Creating the buff places the effect but leaves it hidden; Apply switches it on.
    EXPECT_FALSE(thorns.sceneObject().activeSelf());

    buff->Apply(nullptr);
    EXPECT_TRUE(thorns.sceneObject().activeSelf());
    EXPECT_TRUE(Pending(thorns, "Start"));
    ASSERT_FLOAT_EQ(hero->GetScaleX(), 1.0f) << "facing right";
    struct Case {
        float enemyX;
        const char* trigger;
    };
    for (const Case& c : {Case{3.0f, "Hit_right"}, Case{-3.0f, "Hit_left"}}) {
        // Clears both triggers so that one set by the previous case cannot be mistaken for this
        // one's answer.
        thorns.ResetTrigger("Hit_left");
        thorns.ResetTrigger("Hit_right");
        // The first enemy stays in the scene during the second case, so the side has to come from
        // the attacker named in the damage, not from whoever stands near.
        Units::HealthController& enemy = Enemy(c.enemyX);
        Damage(1.0f, enemy.GetComponent<Testing::EnemyDouble>());
        EXPECT_TRUE(Pending(thorns, c.trigger)) << c.enemyX;
        EXPECT_FALSE(Pending(thorns, c.trigger == std::string("Hit_left") ? "Hit_right" : "Hit_left")) << c.enemyX;
    }

    // The period is 4 seconds and the end animation 2, so "Finish" is due at 2 seconds while the
    // buff itself is still running.
    battle.StepSeconds(2.1); // the end animation takes the last 2 s
    EXPECT_TRUE(Pending(thorns, "Finish"));
    EXPECT_EQ(finished, 0);
    // The total is now 4.1 seconds, past the period: the callback has run once and the effect is
    // hidden again.
    battle.StepSeconds(2.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(thorns.sceneObject().activeSelf());
    battle.ExpectNoErrors();
}

TEST_F(AbilityEffectsTest, TheBubbleFormsOnItsAnimationEventAndExplodesWithTheHerosZone) {
    // The HUD count is compared with its value before Create, so profiles shown during the spawn
    // do not matter.
    const int profilesBefore = battle.hud().profilesShown;
    // The cast to the concrete type is needed for GetProfileTransform.
    auto* buff = static_cast<SwampBubbleBuff*>(SwampBubbleBuff::Create(
        hero->sceneObject(), AbilityRow(BuffType::SwampBubble, "a:10\nb:40\nc:2\nd:50\ne:15"), buffHelper));
    buff->SetFinishCallback([this] { ++finished; });
    EXPECT_EQ(battle.hud().profilesShown, profilesBefore + 1) << "the HUD is handed the bubble's counter";
    auto* controller = hero->GetPlayerHelperAbilityTransform()->GetComponentInChildren<SwampBubbleEffectController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(buff->GetProfileTransform(), controller->GetCounterTransform());
    EXPECT_EQ(buff->GetProfileTransform()->sceneObject().name(), "Counter");
    Units::Weapons::WeaponDamager* zone = hero->zoneWeapon();
    ASSERT_NE(zone, nullptr);
    // The zone template has radius 0.5, so 8 proves that Create already resized the hero's own
    // collider, before Apply.
    EXPECT_FLOAT_EQ(zone->GetComponent<Engine::Physics2D::CircleCollider2D>()->radius(), 8.0f) << "the record's radius";
    Engine::Animator& effect = EffectAnimator();
    battle.Step(5);
    // Whether the zone strikes within the next two frames.
    const auto zoneStrikes = [&] {
        bool struck = false;
        for (int frame = 0; frame < 2; ++frame) {
            battle.Step();
            struck = struck || zone->IsEnabled();
        }
        return struck;
    };

    buff->Apply(nullptr);
    EXPECT_TRUE(Pending(effect, "Start"));
    // A hit before the bubble has formed must not set "Hit".
    Damage(10.0f);
    EXPECT_FALSE(Pending(effect, "Hit")) << "forming";
    Engine::AnimationEvent formed;
    // The event is delivered by hand to the controller under the name it handles; from here on
    // hits count against the bubble.
    formed.functionName = "ShowProfile";
    EXPECT_TRUE(controller->ReceiveAnimationEvent(formed));
    Damage(10.0f);
    EXPECT_TRUE(Pending(effect, "Hit"));
    // The first hit on the formed bubble must neither set off the zone nor finish the buff.
    EXPECT_FALSE(zoneStrikes());
    EXPECT_EQ(finished, 0);
    // The second hit on the formed bubble bursts it. The finish callback has run by the time
    // Damage returns, before any frame is stepped.
    Damage(10.0f);
    EXPECT_TRUE(Pending(effect, "Explode"));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(zoneStrikes()) << "the explosion is the hero's zone";
    // Looks at the two frames after the ones just stepped, by which time the zone must be off
    // again.
    EXPECT_FALSE(zoneStrikes()) << "once";
}

} // namespace
} // namespace Game::Buffs
