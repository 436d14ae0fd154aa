/*
 * Drives the boss's melee, trap and marked-strike attacks by hand and checks when each one acts. A
 * test passes an animation state and phase to Apply, or calls a trap or strike directly, then
 * moves simulated time on and samples whether a weapon is enabled, how opaque a sprite is and
 * whether particles play. Mark sets the zero that StepTo counts from, so the times in a test read
 * as seconds since that point. Sounds come from the game double's list, which Take empties, so
 * older entries have to be taken out before a comparison.
 */
#include "BossScene.h"

#include "game/units/enemies/BossStrike.h"
#include "game/units/enemies/BossTrapWeapon.h"
#include "game/units/enemies/MeleeBossAttack.h"
#include "game/units/enemies/TrapBossAttack.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Game::Units::Enemies::Testing {
namespace {

using BossAttack::BossStrike;
using BossAttack::BossTrapWeapon;
using BossAttack::MeleeBossAttack;
using BossAttack::TrapBossAttack;
using Phase = SuperAttack::EnemyAnimationEventType;
using State = EntBoss::AnimationState;
using Weapons::WeaponDamager;

// Passes a null object through as null, so a name that Find doesn't know ends in the test's ASSERT
// and not in a crash.
template <class T> T* On(Engine::SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

float Alpha(Engine::SceneObject* object) {
    return On<Engine::Render::SpriteRenderer>(object)->color().a;
}

class BossAttacksTest : public BossScene {
protected:
    // Make also runs one frame, so the boss has started by the time a test body begins.
    BossAttacksTest() { Make(); }

    // Steps to `seconds` after the last Mark.
    void StepTo(double seconds) {
        // Counts frames from the Mark, not from the last call: after StepTo(0.3) has run 15
        // frames, StepTo(0.5) runs 25 - 15 = 10. Rounding matters because the quotient can fall
        // just short of a whole number, and a plain cast would lose a frame. Times have to rise
        // between two Marks.
        const int frames = static_cast<int>(std::lround(seconds / 0.02)) - _frames;
        Step(frames);
        _frames += frames;
    }
    void Mark() { _frames = 0; }

    // Frames run since the last Mark. A direct call to Step is not counted here and would shift
    // the later times.
    int _frames = 0;
};

TEST_F(BossAttacksTest, AMeleePhase1OpensTheStatesWeaponWindowAndPlaysItsSound) {
    auto* fists = On<MeleeBossAttack>(Find("Fists"));
    auto* weapon = On<WeaponDamager>(Find("Fist"));
    ASSERT_TRUE(fists && weapon);
    EXPECT_FALSE(weapon->IsEnabled());
    // These calls all come at time 0 and the check at 0.5 s lies inside AttackLeft_1's window, so
    // a phase accepted by mistake would show as an enabled weapon.
    for (Phase other : {Phase::Phase_2, Phase::Phase_3, Phase::Phase_8})
        fists->Apply(State::AttackLeft_1, other);
    fists->Apply(State::AttackRight_1, Phase::Phase_1);
    StepTo(0.5);
    EXPECT_FALSE(weapon->IsEnabled()) << "only Phase_1 of a state with a blow acts";
    // Drops what was recorded so far, so that the comparison below sees the blow's own sound
    // alone.
    game->Take();

    Mark();
    fists->Apply(State::AttackLeft_1, Phase::Phase_1);
    // The samples lie 0.1 s to either side of the window's two edges, five frames away, so the
    // exact frame of the switch doesn't matter.
    struct Sample {
        double at;
        bool on;
    } samples[] = {{0.3, false}, {0.5, true}, {0.9, true}, {1.1, false}};
    for (const Sample& s : samples) {
        StepTo(s.at);
        EXPECT_EQ(weapon->IsEnabled(), s.on) << "at " << s.at << " s: AttackLeft_1's window is 0.4 to 1 s";
    }
    EXPECT_EQ(game->Take(), (std::vector<std::string>{"sound 0.3"}));

    // A second Phase_1 within the first window starts both over.
    Mark();
    // Restarting at 0.3 s moves the window from 0.4-1.0 to 0.7-1.3 and the sound from 0.5 to 0.8.
    // At 1.15 s the first window would be shut already, so an enabled weapon proves the restart.
    fists->Apply(State::AttackLeft_1, Phase::Phase_1);
    StepTo(0.3);
    fists->Apply(State::AttackLeft_1, Phase::Phase_1);
    StepTo(1.15);
    EXPECT_TRUE(weapon->IsEnabled()) << "0.85 s into the second window";
    StepTo(1.4);
    EXPECT_FALSE(weapon->IsEnabled());
    EXPECT_EQ(game->Take(), (std::vector<std::string>{"sound 0.3"})) << "the first sound never came";
}

TEST_F(BossAttacksTest, ARaisedTrapWarnsForThreeSecondsThenPulsesEveryQuarterSecondUntilStopped) {
    auto* trap = On<BossTrapWeapon>(Find("RootA"));
    auto* weapon = On<WeaponDamager>(Find("RootA"));
    auto* effect = On<Engine::Render::ParticleSystem>(Find("RootA"));
    ASSERT_TRUE(trap && weapon && effect);
    EXPECT_EQ(Alpha(Find("MarkA")), 0.0f);
    EXPECT_EQ(Alpha(Find("ViewA")), 0.0f);

    Mark();
    trap->StartDamaging();
    StepTo(0.4);
    EXPECT_FLOAT_EQ(Alpha(Find("MarkA")), 1.0f) << "the marker fades in over 0.3 s";
    EXPECT_FALSE(weapon->IsEnabled());
    StepTo(2.9);
    EXPECT_FALSE(weapon->IsEnabled());
    EXPECT_FALSE(effect->isPlaying());
    // Pulses start at 3 s and switch every 0.25 s: on from 3.0 to 3.25, off to 3.5, on to 3.75 and
    // so on. A quarter second is 12.5 frames, so the samples keep about 0.1 s clear of each
    // switch.
    struct Sample {
        double at;
        bool on;
    } pulses[] = {{3.1, true}, {3.36, false}, {3.6, true}, {3.86, false}, {4.1, true}, {4.36, false}};
    for (const Sample& s : pulses) {
        StepTo(s.at);
        EXPECT_EQ(weapon->IsEnabled(), s.on) << "at " << s.at << " s";
    }
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FLOAT_EQ(Alpha(Find("MarkA")), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(Find("ViewA")), 1.0f);

    // 4.6 s is inside the pulse from 4.5 to 4.75, so the weapon going off has to come from
    // StopDamaging and not from the pulse running out.
    StepTo(4.6);
    ASSERT_TRUE(weapon->IsEnabled());
    trap->StopDamaging();
    EXPECT_FALSE(weapon->IsEnabled()) << "off at once";
    StepTo(5.0);
    EXPECT_FLOAT_EQ(Alpha(Find("ViewA")), 0.0f);
    StepTo(6.0);
    EXPECT_FALSE(weapon->IsEnabled()) << "no more pulses";
}

TEST_F(BossAttacksTest, ATrapDestroyedFromOutsideStopsAndStaysDownUntilRepaired) {
    auto* trap = On<BossTrapWeapon>(Find("RootA"));
    auto* weapon = On<WeaponDamager>(Find("RootA"));
    Mark();
    trap->StartDamaging();
    StepTo(3.1);
    ASSERT_TRUE(weapon->IsEnabled());
    // The pulse would last until 3.25 s, so at 3.1 s it is this call that turns the weapon off.
    trap->DestroyOutside();
    EXPECT_FALSE(weapon->IsEnabled());
    trap->StartDamaging();
    StepTo(7.0);
    EXPECT_FALSE(weapon->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(Find("MarkA")), 0.0f) << "no new warning";

    // After the repair a start is accepted again and runs the whole 3 s warning. The new Mark puts
    // the check 0.1 s into its first pulse.
    trap->RepairOutside();
    Mark();
    trap->StartDamaging();
    StepTo(3.1);
    EXPECT_TRUE(weapon->IsEnabled());
}

TEST_F(BossAttacksTest, TheTrapAttackCastsRaisesOneSetAndLowersIt) {
    auto* roots = On<TrapBossAttack>(Find("Roots"));
    auto* cast = On<Engine::Render::ParticleSystem>(Find("Roots"));
    WeaponDamager* weapons[] = {On<WeaponDamager>(Find("RootA")), On<WeaponDamager>(Find("RootB"))};
    ASSERT_TRUE(roots && cast);
    game->Take();

    Mark();
    roots->Apply(State::AttackScream, Phase::Phase_1);
    EXPECT_TRUE(cast->isPlaying());
    roots->Apply(State::AttackScream, Phase::Phase_2);
    // The set is picked at random, so the test accepts either one and takes the index from the
    // attack to know which trap to watch.
    const int raised = roots->lastSetIndex();
    ASSERT_TRUE(raised == 0 || raised == 1);
    // Stands the hero on the raised trap, at x 0 for set 0 or x 10 for set 1, while it is still in
    // its warning. By 3.1 s one pulse has begun, so one hit of 25 leaves 75 of 100.
    HealthController* target = Hero({raised == 0 ? 0.0f : 10.0f, 0.0f});
    StepTo(3.1);
    EXPECT_TRUE(weapons[raised]->IsEnabled());
    EXPECT_FALSE(weapons[1 - raised]->IsEnabled()) << "one set only";
    EXPECT_EQ(target->GetCurrentHealthPoint(), 75.0f) << "the attack's hit of 25";
    EXPECT_EQ(game->Take(), (std::vector<std::string>{"sound 0.4"})) << "1 s after the cast";
    roots->Apply(State::AttackScream, Phase::Phase_3);
    EXPECT_FALSE(weapons[raised]->IsEnabled());
    roots->Apply(State::AttackScream, Phase::Phase_4);
    EXPECT_FALSE(cast->isPlaying());
}

// A trap attack of `sets` sets of one trap each, made on its own.
TrapBossAttack* MakeTrapAttack(int sets, std::unique_ptr<Engine::Template>& holder) {
    // Builds two lists in step: set i refers to id 10 + i and child i carries that id, so two sets
    // use ids 10 and 11.
    std::string setsJson, children;
    for (int i = 0; i < sets; ++i) {
        setsJson += std::string(i ? "," : "") + R"({"_bossTrapWeapons": [{"ref": )" + std::to_string(10 + i) + "}]}";
        children += std::string(i ? "," : "") + R"({"name": "Trap", "components": [{"type": "BossTrapWeapon", "id": )" +
                    std::to_string(10 + i) + "}]}";
    }
    const std::string json = R"({"objects": [{"name": "Traps", "components": [{"type": "TrapBossAttack", "fields": )"
                             R"({"_bossTrapWeaponSets": [)" +
                             setsJson + R"(]}}], "children": [)" + children + "]}]}";
    // EXPECT is used because ASSERT can't return from a function that has a result.
    auto read = Engine::Template::Read(json, "Traps.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    // Handing the template to the caller keeps it alive while the attack made from it is in use.
    holder = std::move(read.value());
    return Engine::Object::Instantiate(holder.get())->GetComponent<TrapBossAttack>();
}

TEST_F(BossAttacksTest, TheSameTrapSetNeverComesTwiceRunningAndASingleSetComesEveryTime) {
    struct Case {
        int sets;
    } cases[] = {{1}, {2}, {3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        std::unique_ptr<Engine::Template> holder;
        TrapBossAttack* attack = MakeTrapAttack(c.sets, holder);
        ASSERT_NE(attack, nullptr);
        // This attack belongs to no boss, so the test calls Init itself before the first Apply.
        attack->Init();
        std::vector<int> raised;
        // Twelve rounds give eleven chances of a repeat. A plain random pick among three sets
        // would get through without one in about 1% of runs.
        for (int round = 0; round < 12; ++round) {
            attack->Apply(State::AttackScream, Phase::Phase_2);
            raised.push_back(attack->lastSetIndex());
            attack->Apply(State::AttackScream, Phase::Phase_3);
        }
        for (std::size_t i = 0; i < raised.size(); ++i) {
            ASSERT_GE(raised[i], 0) << "round " << i << " raised no set";
            ASSERT_LT(raised[i], c.sets);
            // A single set can't differ from the one before; the range checks above already hold
            // it to index 0 in each round.
            if (c.sets > 1 && i > 0) {
                EXPECT_NE(raised[i], raised[i - 1]) << "round " << i;
            }
        }
        if (c.sets == 2) {
            for (std::size_t i = 2; i < raised.size(); ++i)
                EXPECT_EQ(raised[i], raised[i - 2]) << "two sets alternate strictly";
        }
    }
}

TEST_F(BossAttacksTest, AMarkedStrikeWarnsThenStrikes) {
    // The three delays follow one another: the marker starts to show at 0.5 s, to fade at 1.5 s,
    // and the effect plays at 2.0 s. The 0.2 s fade runs within the next delay; added on top, it
    // would push the effect past the 2.1 s check.
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Strike", "components": [
      {"type": "SpriteRenderer", "id": 1, "fields": {"color": [1, 1, 1, 0]}},
      {"type": "ParticleSystem", "id": 2, "fields": {"main": {"playOnAwake": false}}},
      {"type": "BossStrike", "fields": {"_marker": {"ref": 1}, "_strikeEffect": {"ref": 2},
        "_fadeInMarkerTime": 0.5, "_fadeOutMarkerTime": 1, "_strikeEffectTime": 0.5}}]}]})",
                                       "Strike.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    Engine::SceneObject* object = Engine::Object::Instantiate(read.value().get());
    auto* strike = object->GetComponent<BossStrike>();
    auto* effect = object->GetComponent<Engine::Render::ParticleSystem>();
    const auto alpha = [object] { return object->GetComponent<Engine::Render::SpriteRenderer>()->color().a; };

    Mark();
    strike->Apply();
    StepTo(0.4);
    EXPECT_EQ(alpha(), 0.0f);
    StepTo(0.8);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "faded in over 0.2 s after 0.5 s";
    StepTo(1.8);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "faded out 1 s later";
    StepTo(1.9);
    EXPECT_FALSE(effect->isPlaying());
    StepTo(2.1);
    EXPECT_TRUE(effect->isPlaying());

    Mark();
    strike->Apply();
    StepTo(0.8);
    // Cancelled at full opacity. Left alone, the marker would stay until 1.5 s, so being clear at
    // 1.1 s is the work of Cancel.
    strike->Cancel();
    StepTo(1.1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "cancelled";
}

} // namespace
} // namespace Game::Units::Enemies::Testing
