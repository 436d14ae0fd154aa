/*
 * Checks what the hit-changing abilities show on the hero: an aura, a hit counter, mirrored parts
 * and heal particles. The fixture writes small prefab texts into the default package, fills one
 * settings record per ability and points the helper at them, so that Make can place the effect
 * under the bone. A test then looks up the placed animator, text or transform, calls Apply and
 * follows the animator's Start and End flags while time or hits pass. The package and the settings
 * must be ready before Make.
 */
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/VampireBuffEffectSettings.h"
#include "game/utilites/TransformUtils.h"
#include "platform/animation/Animator.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/game/buffs/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Buffs::Testing::TriggerController;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using namespace Game::Buffs;

// The effect templates: an aura with particles, the hits counter with a glow, the vampire's aura on a child.
const std::string AuraJson = R"({"objects": [{"name": "Aura", "components": [{"type": "Animator"}],
  "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}]}]}]})";
const std::string CounterJson = R"({"objects": [{"name": "Counter", "components": [{"type": "Animator"}],
  "children": [{"name": "Glow"}, {"name": "Digits", "components": [{"type": "Text"}]}]}]})";
// The animator sits on the child Drain and the root has none, so the ability has to look below the
// root. Drain is also the object that is switched on and off.
const std::string VampireJson = R"({"objects": [{"name": "Fangs",
  "children": [{"name": "Drain", "components": [{"type": "Animator"}]}]}]})";

// The abilities' effects from the default content package, under the hero's bone "Body", which also carries the
// heal particles.
class HitModifierEffectsTest : public Halvo::Testing::AbilityTest {
protected:
    // Bundles and the path resolver are shared by the whole process, so what an earlier test left
    // is cleared before the package is written.
    HitModifierEffectsTest() {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        TablesTest::WritePackage("default", {{"Effects/Aura.prefab.json", AuraJson},
                                             {"Effects/Counter.prefab.json", CounterJson},
                                             {"Effects/Fangs.prefab.json", VampireJson}});
        healParticles = body->AddComponent<Engine::Render::ParticleSystem>();
        exchange.EffectName = "Effects/Aura";
        exchange.BoneName = "Body";
        heavy.EffectName = "Effects/Counter";
        heavy.BoneName = "Body";
        // Missing names no object of the counter template, so the ability has to pass over an
        // entry it cannot find. The false on Glow means it is not inverted.
        heavy.FlipObjects = {{"Glow", false}, {"Missing", true}};
        vampire.EffectName = "Effects/Fangs";
        vampire.BoneName = "Body";
        vampire.HealEffectBone = "Body";
        // The settings keep addresses of the fixture's own records, which live as long as the
        // test. FinishTime of exchange is not set here; the 1 s that the first test relies on is
        // its default.
        settings.Settings = {{BuffType::ExchangeDamage, &exchange},
                             {BuffType::HeavyAttacks, &heavy},
                             {BuffType::VampireWeapon, &vampire}};
        helper.settings = &settings;
    }

    // The animator of the effect placed under the bone, playing TriggerController.
    Engine::Animator& EffectAnimator() {
        // The argument true includes inactive objects, which the vampire's aura needs because it
        // is switched off until Apply. Tests call this between Make and Apply, so the controller
        // is in place when the flags are set.
        auto* animator = body->GetComponentInChildren<Engine::Animator>(true);
        EXPECT_NE(animator, nullptr);
        if (animator && !animator->controller())
            animator->SetController(TriggerController());
        return *animator;
    }
    Engine::Transform* Effect(const char* name) {
        // The search goes deeper than direct children: Sparks lies under Aura, which lies under
        // Body.
        return Game::Utilites::TransformUtils::GetChildWithName(body->transform(), name);
    }

    // Members are built in this order before the constructor body runs, so root exists when the
    // package is written. The base class comes earlier still, so hero is there for Body to be
    // attached to.
    Engine::TestDataRoot root;
    Engine::SceneObject* body = Engine::SceneObject::Create("Body", hero);
    Engine::Render::ParticleSystem* healParticles = nullptr;
    ExchangeDamageBuffEffectSettings exchange;
    HeavyAttackBuffEffectSettings heavy;
    VampireBuffEffectSettings vampire;
    BuffEffectsSettings settings;
};

TEST_F(HitModifierEffectsTest, ExchangeDamageEndsItsAnimationFinishTimeBeforeTheEndAndFacesTheHerosWay) {
    ILevelBuff* ability = Make(BuffType::ExchangeDamage, "Time:3\nPercent:50\nCooldown:7");
    Engine::Animator& animator = EffectAnimator();
    Engine::Transform* sparks = Effect("Sparks");
    ASSERT_NE(sparks, nullptr);

    // A flipped hero leaves the x scale of the particles positive and an unflipped one makes it
    // negative. The second Apply below shows that the flag is read anew for each use.
    player->IsFliped = true;
    ability->Apply(nullptr);
    EXPECT_TRUE(animator.GetBool("Start"));
    EXPECT_GT(sparks->localScale().x, 0.0f);
    // End is due at Time minus FinishTime, 3 - 1 = 2 s, while the finish callback waits for the
    // full 3 s.
    Advance(2.0 - Frame);
    EXPECT_FALSE(animator.GetBool("End"));
    Advance(Frame);
    EXPECT_TRUE(animator.GetBool("End")) << "FinishTime 1 s before the end";
    EXPECT_EQ(finished, 0);
    Advance(1.0);
    EXPECT_EQ(finished, 1);

    player->IsFliped = false;
    ability->Apply(nullptr);
    EXPECT_LT(sparks->localScale().x, 0.0f);
}

TEST_F(HitModifierEffectsTest, HeavyAttackCountsDownOnItsTextAndMirrorsItsFlipObjects) {
    ILevelBuff* ability = Make(BuffType::HeavyAttacks, "Hits:3\nPercent:50\nCooldown:7");
    Engine::Animator& animator = EffectAnimator();
    auto* digits = body->GetComponentInChildren<Engine::UI::Text>(true);
    ASSERT_NE(digits, nullptr);

    ability->Apply(nullptr);
    EXPECT_EQ(digits->text(), "3");
    EXPECT_TRUE(animator.GetBool("Start"));
    EXPECT_LT(Effect("Glow")->localScale().x, 0.0f) << "facing right, not inverted";
    std::vector<std::string> shown;
    // Apply shows the full count and each hit takes one off, so the text reads 3, then 2, 1 and 0.
    // The last hit sets End, with no time passing.
    for (int hit = 0; hit < 3; ++hit) {
        Hit(5.0f);
        shown.push_back(digits->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_TRUE(animator.GetBool("End"));
}

TEST_F(HitModifierEffectsTest, VampireShowsItsAuraForThePeriodAndPlaysTheHealParticlesAtEachHeal) {
    ILevelBuff* ability = Make(BuffType::VampireWeapon, "Time:3\nPercent:50\nCooldown:7");
    Engine::Transform* drain = Effect("Drain");
    ASSERT_NE(drain, nullptr);
    EXPECT_FALSE(drain->sceneObject().activeSelf());
    Engine::Animator& animator = EffectAnimator();

    ability->Apply(nullptr);
    EXPECT_TRUE(drain->sceneObject().activeSelf());
    EXPECT_TRUE(animator.GetBool("Start"));
    // Apply alone must not start the heal particles; they wait for a hit that the enemy has
    // received.
    EXPECT_FALSE(healParticles->isPlaying());
    auto* enemy = Engine::SceneObject::Create("Enemy")->AddComponent<Game::Units::HealthController>();
    Game::Units::ChangeHPInfo record;
    record.ChangeHP = 10.0f;
    weapon->ApplyChangeAttackFunctions(record);
    enemy->ReciveChangerHP(record, nullptr);
    EXPECT_TRUE(healParticles->isPlaying());
    Advance(3.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drain->sceneObject().activeSelf());
}

} // namespace
