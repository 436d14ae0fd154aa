/*
 * Runs two of the hero's abilities in a battle scene: the fire hail, which launches a fan of
 * projectiles, and the shell bomb, which aims, waits for a picked point and then throws. The
 * fixture writes small templates into a content package and points the effect records at them, and
 * the factory builds each ability from those records and a parameter text. The fire hail is judged
 * by the projectiles found in the scene and by when its end is reported. For the shell bomb the
 * tests read the game's call log, the button's log and the health of both sides.
 */
#include "game/buffs/AbilityFactory.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/FireHailBuffEffectSettings.h"
#include "game/buffs/MurmanShellBuff.h"
#include "game/buffs/MurmanShellBuffEffectSettings.h"
#include "game/buffs/Registration.h"
#include "game/player/Player.h"
#include "game/projectiles/Projectile.h"
#include "game/units/HealthController.h"
#include "game/units/weapons/BombWeapon.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/game/buffs/BuffTestDoubles.h"
#include "tests/game/buffs/HeroAbilityTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Game::Buffs {
namespace {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Testing::AbilityRow;
using UI::Utils::CooldownActivatorCancelType;
using UI::Utils::PlayerHelperViewState;

// A fireball flying 10 units a second on the hero weapons' layer; the shell bomb's blast of radius 1 on the same
// layer; the screen effect and the self-damage particles.
constexpr const char* FireballJson = R"({"objects": [{"name": "Fireball", "layer": 13, "components": [
  {"type": "Rigidbody2D", "fields": {"gravityScale": 0}}, {"type": "CircleCollider2D", "fields": {"isTrigger": true}},
  {"type": "Projectile", "fields": {"_speed": 10, "_damageInfo": {"ReasonChange": 1, "UseRandom": true,
   "MinChangeHP": 1, "MaxChangeHP": 3}}}]}]})";
constexpr const char* ShellJson = R"({"objects": [{"name": "Shell", "layer": 13, "components": [
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 1}}, {"type": "BombWeapon"}]}]})";
constexpr const char* ScreenJson = R"({"objects": [{"name": "Aim"}]})";
constexpr const char* SparksJson = R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}]}]})";

// The spawned hero (weapon record 10 a blow) with an ability point, the templates in "addition_default" and the
// records of the fire hail and the shell bomb.
class FireballShellTest : public Testing::HeroAbilityTest {
protected:
    FireballShellTest() {
        // The base fixture has unloaded all packages by now, so the content is written afresh for
        // each test. The records below name a template without its .prefab.json ending.
        TablesTest::WritePackage("addition_default", {{"Effects/Fireball.prefab.json", FireballJson},
                                                      {"Effects/Shell.prefab.json", ShellJson},
                                                      {"Effects/Aim.prefab.json", ScreenJson},
                                                      {"Effects/Sparks.prefab.json", SparksJson}});
        hail.FireballPrefabName = "Effects/Fireball";
        hail.AssetBundleName = shell.AssetBundleName = "addition_default";
        hail.StartOffsetPosition = {0.0f, 1.0f, 0.0f};
        shell.BombWeaponProtoName = "Effects/Shell";
        shell.ScreenEffectName = "Effects/Aim";
        shell.SelfDamageEffect = "Effects/Sparks";
        // Settings holds the addresses of the two records, and the base fixture gave the helper
        // this settings object, so a record has to be filled in before an ability that reads it is
        // made.
        settings.Settings = {{BuffType::FireHail, &hail}, {BuffType::MurmanShell, &shell}};
    }

    static std::vector<Projectiles::Projectile*> Fireballs() {
        std::vector<Projectiles::Projectile*> fireballs;
        // Copies are told by the start of the name, so a suffix added to a copy does no harm and
        // other projectiles are left out.
        for (auto* projectile : Engine::Object::FindObjectsOfType<Projectiles::Projectile>(true))
            if (projectile->name().starts_with("Fireball"))
                fireballs.push_back(projectile);
        return fireballs;
    }
    Units::HealthController& HeroHealth() { return *hero->GetComponent<Units::HealthController>(); }

    FireHailBuffEffectSettings hail;
    MurmanShellBuffEffectSettings shell;
};

TEST_F(FireballShellTest, TheFireballsFanOutOverAHalfCircleFromTheAnchorWithAFixedShareOfTheWeapon) {
    ASSERT_NE(hero, nullptr);
    struct Case {
        std::string count;
        std::vector<float> degrees;
    };
    // With more than one fireball the step is 180 / (count - 1), so 5 of them lie 45 degrees
    // apart. A single one has no gap to divide and flies at 0, straight right.
    for (const Case& c : {Case{"1", {0.0f}}, Case{"5", {0.0f, 45.0f, 90.0f, 135.0f, 180.0f}}}) {
        SCOPED_TRACE(c.count);
        // The fireballs have no parent and may outlast the ability; the one left from the first
        // pass would make 6 where 5 are expected. The removal is immediate because the next search
        // follows without a step.
        for (auto* earlier : Fireballs())
            Engine::Object::DestroyImmediate(&earlier->sceneObject());
        button.activated.clear();
        finished = 0;
        // 150 % of the weapon's 10 a fireball, cooldown 6, 2 s of flight.
        ILevelBuff* fire = Make(BuffType::FireHail, "Count:" + c.count + "\nDamage:150\nCooldown:6\nTime:2");
        ASSERT_NE(fire, nullptr);
        EXPECT_FLOAT_EQ(fire->GetCooldownTime(), 6.0f);
        fire->Apply(&button);
        EXPECT_EQ(button.activated, std::vector{PlayerHelperViewState::CommonActivateState});

        const std::vector<Projectiles::Projectile*> fireballs = Fireballs();
        ASSERT_EQ(fireballs.size(), c.degrees.size());
        std::vector<float> degrees;
        for (const Projectiles::Projectile* fireball : fireballs) {
            EXPECT_EQ(fireball->transform().parent(), nullptr) << "loose in the scene";
            EXPECT_EQ(fireball->transform().position(), (Engine::Vector3{0.0f, 1.0f, 0.0f}))
                << "from the anchor, moved by the offset";
            // 150 % of 10. The template asks for a random 1 to 3, so both this value and the
            // cleared flag have to come from the ability.
            EXPECT_FLOAT_EQ(fireball->GetDamageInfo()->ChangeHP, 15.0f);
            EXPECT_FALSE(fireball->GetDamageInfo()->UseRandom) << "the share holds at every hit";
            const Engine::Vector2 velocity = fireball->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity();
            EXPECT_NEAR(velocity.magnitude(), 10.0f, 1e-3f);
            const float angle = std::atan2(velocity.y, velocity.x) * 180.0f / std::numbers::pi_v<float>;
            // The limit of -1 rather than 0 keeps a rounding error around 0 degrees from being
            // turned into nearly 360.
            degrees.push_back(angle < -1.0f ? angle + 360.0f : angle); // straight left may come out as -180
        }
        std::sort(degrees.begin(), degrees.end());
        for (std::size_t i = 0; i < degrees.size(); ++i)
            EXPECT_NEAR(degrees[i], c.degrees[i], 1e-3f);

        battle.StepSeconds(1.0);
        // At 1 s the first flight is unfinished. This use moves the end from 2 to 3 s, so nothing
        // is reported at 2.9 and one end at 3.1. The unchanged number of fireballs shows that no
        // second set is made.
        fire->Apply(nullptr); // the same fireballs again, from the anchor
        EXPECT_EQ(Fireballs().size(), c.degrees.size());
        for (const Projectiles::Projectile* fireball : Fireballs())
            EXPECT_EQ(fireball->transform().position(), (Engine::Vector3{0.0f, 1.0f, 0.0f}));
        battle.StepSeconds(1.9);
        EXPECT_EQ(finished, 0);
        battle.StepSeconds(0.2);
        EXPECT_EQ(finished, 1) << "2 s after the last use";
        // The ability is held as an interface, so the cast finds its component. Only that
        // component goes; the hero stays for the next pass.
        Engine::Object::DestroyImmediate(dynamic_cast<Engine::Component*>(fire));
    }
    battle.ExpectNoErrors();
}

// 10 % of the hero's 200 health points a throw, a bomb of 200 % of the weapon's record, charges doubled.
class ShellBombTest : public FireballShellTest {
protected:
    ShellBombTest() {
        // The calls below use hero, and an ASSERT cannot stand in a constructor, so a failed spawn
        // leaves bomb null for each test to check first.
        if (!hero)
            return;
        HeroHealth().SetHealthPoints(200.0f);
        bomb = static_cast<MurmanShellBuff*>(Make(BuffType::MurmanShell, "Charge:2\nDamage:200\nSelf:10\nCooldown:9"));
    }
    std::vector<std::string>& calls() { return battle.game().calls; }

    MurmanShellBuff* bomb = nullptr;
};

TEST_F(ShellBombTest, WithNoEnemyOnScreenTheButtonWarnsAndNothingIsSpent) {
    ASSERT_NE(bomb, nullptr);
    battle.game().bombTargets = false;
    calls().clear();
    bomb->Apply(&button);
    EXPECT_EQ(button.cancelled, std::vector{CooldownActivatorCancelType::NoTarget});
    EXPECT_TRUE(button.activated.empty()) << "no charge spent";
    EXPECT_EQ(calls(), std::vector<std::string>{"aim on"});
    // A press during aiming would log "aim off" instead, as the test of the second press shows.
    bomb->Apply(&button);
    EXPECT_EQ(calls(), (std::vector<std::string>{"aim on", "aim on"})) << "not aiming, so it asks again";
    EXPECT_FLOAT_EQ(HeroHealth().GetCurrentHealthPoint(), 200.0f);
}

TEST_F(ShellBombTest, ACancelOrASecondPressEndsTheAimingWithoutAThrow) {
    ASSERT_NE(bomb, nullptr);
    for (const bool byCancel : {true, false}) {
        SCOPED_TRACE(byCancel ? "cancel" : "second press");
        calls().clear();
        button.activated.clear();
        bomb->Apply(&button);
        EXPECT_EQ(button.activated, std::vector{PlayerHelperViewState::ActivateWithCancelState});
        if (byCancel)
            bomb->Cancel(&button);
        else
            bomb->Apply(&button);
        EXPECT_EQ(calls(), (std::vector<std::string>{"aim on", "aim off"}));
        // The two ways out differ at the button: Cancel puts it into CancelActiveState, while a
        // second press sends it nothing further.
        const std::vector<PlayerHelperViewState> cancelled = {PlayerHelperViewState::ActivateWithCancelState,
                                                              PlayerHelperViewState::CancelActiveState};
        EXPECT_EQ(button.activated, byCancel ? cancelled : std::vector{cancelled.front()}) << "no charge spent";
    }
    EXPECT_FLOAT_EQ(HeroHealth().GetCurrentHealthPoint(), 200.0f) << "no self damage";
}

TEST_F(ShellBombTest, AThrowBlastsThePickedPointAndCostsTheHeroItsShare) {
    ASSERT_NE(bomb, nullptr);
    auto* enemy = Halvo::Testing::BattleScenario::LevelObject<Units::HealthController>("Enemy");
    ASSERT_NE(enemy, nullptr);
    const float enemyBefore = enemy->GetCurrentHealthPoint();
    bomb->Apply(&button);
    // Apply only starts the aiming and leaves this action with the game; the throw happens when
    // the action is called with a point.
    ASSERT_TRUE(battle.game().bombUseAction);
    calls().clear();
    battle.game().bombUseAction(Engine::Vector3{70.0f, 0.5f, 0.0f}); // the HUD's pick
    EXPECT_EQ(calls(), std::vector<std::string>{"aim off"});
    EXPECT_EQ(button.activated,
              (std::vector{PlayerHelperViewState::ActivateWithCancelState, PlayerHelperViewState::SingleActivateState}))
        << "the charge is spent on the throw";
    // The hero pays 10 % of 200 at the throw itself, before any time is stepped, while the enemy's
    // loss is read after a step.
    EXPECT_FLOAT_EQ(HeroHealth().GetCurrentHealthPoint(), 180.0f);
    battle.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(enemy->GetCurrentHealthPoint(), enemyBefore - 20.0f) << "twice the weapon's 10";
    EXPECT_EQ(finished, 0) << "the shell never reports an end";
}

TEST_F(ShellBombTest, TheChargeMultiplierHoldsForTheMissionUsedOrNot) {
    ASSERT_NE(bomb, nullptr);
    // Nothing has been used yet: making the ability is enough to set the multiplier.
    EXPECT_EQ(hero->PlayerHelperIncreaseChargeCount(), 2);
    bomb->Apply(&button);
    battle.game().bombUseAction(Engine::Vector3{70.0f, 0.5f, 0.0f});
    battle.StepSeconds(2.0);
    EXPECT_EQ(hero->PlayerHelperIncreaseChargeCount(), 2) << "after a throw";

    // Rounded down: a gain of 1 stays 1 under 1.5, a gain of 2 becomes 3.
    struct Case {
        float before;
        const char* params;
        std::int32_t gain;
    };
    // A Charge that is no number and a missing Charge both leave the gain of 2 as it was.
    for (const Case& c : {Case{1.0f, "Charge:1.5\nDamage:200\nSelf:10\nCooldown:9", 1},
                          Case{2.0f, "Charge:1.5\nDamage:200\nSelf:10\nCooldown:9", 3},
                          Case{2.0f, "Charge:x\nDamage:200\nSelf:10\nCooldown:9", 2},
                          Case{2.0f, "Damage:200\nSelf:10\nCooldown:9", 2}}) {
        SCOPED_TRACE(c.params);
        // Each case gets a new hero, since the multiplier stays on the hero and would build up
        // from case to case.
        Player::Player* other = battle.SpawnHero({-20.0f, 0.0f});
        ASSERT_NE(other, nullptr);
        other->ApplyChargeHelperMultiplier(c.before);
        // Calls the factory directly because Make builds on the fixture's hero. The ability is not
        // applied, so the gain comes from its creation.
        factory.Create(other->sceneObject(), AbilityRow(BuffType::MurmanShell, c.params), buffHelper);
        EXPECT_EQ(other->PlayerHelperIncreaseChargeCount(), c.gain);
    }
}

} // namespace
} // namespace Game::Buffs
