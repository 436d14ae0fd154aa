/*
 * Drives a spawned hero through its combat rules: paying and regaining stamina, attack requests,
 * super-attack charges, contact blows and stuns. Inputs are settings written before a Spawn and
 * scripted answers on the body double; results are read from the player, the health controllers,
 * the statistics and the calls the mission and HUD doubles recorded. Presses set request flags
 * such as TryAttack and TrySuperAttack, and the tests check those apart from the act that spends a
 * charge. Recorders also hold what spawning or registering sent, so tests clear them before
 * counting.
 */
#include "tests/common/battle/BattleScenario.h"
#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Game::Player {
namespace {

using Testing::CombatTest;

using PlayerCombatTest = CombatTest;

TEST_F(PlayerCombatTest, ARollIsPaidWhenTheCostFitsAndRefusedWithFeedbackOtherwise) {
    struct Case {
        float start;
        bool paid;
        float left;
    };
    // A cost equal to what is left is still paid: 50 - 50 leaves 0. At 49.9 the roll is refused
    // and nothing is taken, not even a part.
    const Case cases[] = {{100.0f, true, 50.0f}, {50.0f, true, 0.0f}, {49.9f, false, 49.9f}, {0.0f, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Stamina goes into the settings before Spawn, so each case starts with a new hero that
        // has this amount.
        Halvo::Testing::GiveStamina(settings, c.start);
        Spawn();
        auto& bar = game.gui.battleInfo.rollBar;
        // Drops what spawning sent to the bar, so the one entry expected below belongs to
        // CheckStamina.
        bar.clear();
        EXPECT_EQ(player->CheckStamina(50.0f), c.paid);
        EXPECT_FLOAT_EQ(player->CurrentStaminaPoints(), c.left);
        ASSERT_EQ(bar.size(), 1u);
        // The bar takes a fraction of the total of 100: 50 left is shown as 0.5, and a refusal at
        // 49.9 as 0.499.
        EXPECT_FLOAT_EQ(bar[0].first, c.left / 100.0f);
        EXPECT_EQ(bar[0].second, !c.paid) << "only a refusal shows the not-enough warning";
    }
}

TEST_F(PlayerCombatTest, NoStaminaIsSpentOrShownWhileTheStateForbidsIt) {
    // A cost of 1 out of 100 would fit, so the refusal comes from the flag alone. Unlike a refusal
    // for lack of points, it sends nothing to the bar.
    player->CanUseStaminaPoints = false;
    game.gui.battleInfo.rollBar.clear();
    EXPECT_FALSE(player->CheckStamina(1.0f));
    EXPECT_FLOAT_EQ(player->CurrentStaminaPoints(), 100.0f);
    EXPECT_TRUE(game.gui.battleInfo.rollBar.empty());
}

TEST_F(PlayerCombatTest, HitsWinStaminaBackUpToTheTotalAndAFullBarSendsNothing) {
    Halvo::Testing::GiveStamina(settings, 88.0f);
    PlayerSettingsValue gain(PlayerSettingsValueType::HitIncreaseSP);
    gain.Value = 5.0f;
    // The gain for a hit has to be in the settings before the hero is spawned from them.
    settings.Values.push_back(gain);
    Spawn();
    auto& bar = game.gui.battleInfo.rollBar;
    bar.clear();
    // The amounts go 93, 98, 100: the third hit is cut at the total but still changes the value,
    // so it is sent too.
    for (int hit = 0; hit < 3; ++hit) // three enemies in one swing
        player->UpdateStaminaPointsByHit();
    EXPECT_FLOAT_EQ(player->CurrentStaminaPoints(), 100.0f) << "88 + 5 + 5, then clamped at 100";
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_FLOAT_EQ(bar.back().first, 1.0f);
    player->UpdateStaminaPointsByHit();
    EXPECT_EQ(bar.size(), 3u) << "a hit at full stamina sends no update";
}

TEST_F(PlayerCombatTest, AttackPressesWaitForTheStateUnlessAutoAttackIsOn) {
    player->Attack();
    EXPECT_TRUE(player->TryAttack);
    player->TryAttack = false;

    // The same call switches on and off, so the second one below brings the button back. The
    // statistics flag stays set after that.
    player->SwitchAutoAttack();
    player->Attack();
    EXPECT_FALSE(player->TryAttack) << "the button does nothing while the hero attacks by itself";
    player->SwitchAutoAttack();
    EXPECT_TRUE(statistics.UseAutoAttack) << "once on in a mission, reported for the mission";
    EXPECT_EQ(game.calls, (std::vector<std::string>{"auto on", "auto off"}));
}

TEST_F(PlayerCombatTest, AutoAttackLooksAtMostEvery20MillisecondsAndNeverDuringASuperAttack) {
    player->SwitchAutoAttack();
    // The body double answers the search for a target, so no enemy has to stand in the scene.
    body->autoAttack = AttackType::Attack;
    std::vector<SuperAttackInfo> pushed;
    player->SetRefreshSuperAttackInfoAction([&pushed](const SuperAttackInfo& info) { pushed.push_back(info); });
    // Registering the action already pushes the current info once; without the clear, the count
    // below would be 2.
    pushed.clear();
    Frame();
    EXPECT_TRUE(player->TryAttack);
    EXPECT_EQ(pushed.size(), 1u) << "a found target pushes the super-attack info";

    // 10 ms later the look is still throttled; 25 ms later it looks again.
    player->TryAttack = false;
    // The pair of ticks lies on either side of the 20 ms limit, counted from the look in Frame: 10
    // ms, then 10 + 15 = 25 ms.
    scenario.Tick(0.01);
    EXPECT_FALSE(player->TryAttack);
    scenario.Tick(0.015);
    EXPECT_TRUE(player->TryAttack);

    player->TryAttack = false;
    player->IsSuperAttack = true;
    // Three frames last 60 ms, well past the throttle, so only the super attack can be what holds
    // the request back.
    Frame(3);
    EXPECT_FALSE(player->TryAttack);
}

TEST_F(PlayerCombatTest, HitInfosFallBackToTheFirstEntryAndTheAttackRecordIsTheSettingsOwn) {
    // Compares pointers: the hero hands out the record held in the settings, so a write through
    // one is seen through the other.
    EXPECT_EQ(player->GetHitInfo(), settings.HitInfos[0].DamageInfo());
    EXPECT_EQ(player->GetWeaponDamageInfo(), settings.HitInfos[0].DamageInfo());
    player->SetupSuperAttackWeapon();
    EXPECT_EQ(settings.HitInfos[1].DamageInfo()->ChangeHP, 40.0f) << "the weapon fixed the super attack's amount";
    // Asking for a type that has no entry must neither fail nor alter the first entry's amount of
    // 10.
    player->SetHitInfo(HitType::RollAttack); // none of that type: the first entry
    EXPECT_EQ(settings.HitInfos[0].DamageInfo()->ChangeHP, 10.0f);
    EXPECT_FALSE(player->IsFinishKill()) << "nothing touches the weapon";
}

TEST_F(PlayerCombatTest, ThePressAsksAndTheSuperAttackStateSpendsTheCharge) {
    std::vector<SuperAttackInfo> pushed;
    player->SetRefreshSuperAttackInfoAction([&pushed](const SuperAttackInfo& info) { pushed.push_back(info); });
    EXPECT_EQ(pushed, (std::vector<SuperAttackInfo>{{false, 0}})) << "a new display is told at once";

    player->SuperAttack();
    EXPECT_FALSE(player->TrySuperAttack) << "no charge, no request";
    player->ChangeSuperAttackCount(2);
    player->SetReadySuperAttack(true);
    EXPECT_TRUE(player->HasSuperAttack());
    // The press only raises the request. The charge goes in SpendSuperAttack, which the test calls
    // itself, since no frame runs here to let a state do it.
    player->SuperAttack();
    EXPECT_TRUE(player->TrySuperAttack);
    EXPECT_EQ(player->superAttackInfo().Count, 2) << "the press alone spends nothing";

    EXPECT_TRUE(player->SpendSuperAttack());
    // One spend has four effects: the count drops from 2 to 1, the display is told, the use is
    // counted and the heal modifier is applied.
    EXPECT_EQ(player->superAttackInfo(), (SuperAttackInfo{true, 1}));
    EXPECT_EQ(pushed.back(), (SuperAttackInfo{true, 1}));
    EXPECT_EQ(statistics.UseSuperAttackCount, 1);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 100.0f) << "no heal modifier: a zero change";
}

TEST_F(PlayerCombatTest, APressTheHeroCannotActOnKeepsItsCharge) {
    player->ChangeSuperAttackCount(1);
    player->IsOnGround = false; // airborne: the super-attack state is not entered
    player->SuperAttack();
    EXPECT_FALSE(player->CanSuperAttack());
    Frame();
    EXPECT_FALSE(player->TrySuperAttack) << "the request lasts one frame";
    // The charge is still there because spending belongs to the super-attack state, which an
    // airborne hero does not enter.
    EXPECT_EQ(player->superAttackInfo().Count, 1);
    EXPECT_EQ(statistics.UseSuperAttackCount, 0);
}

TEST_F(PlayerCombatTest, ASuperAttackHealsOrHurtsByItsModifierAndTellsItsListenersWhenUsed) {
    health->SetHealthPoints(200.0f);
    // Takes the hero from 200 to 100, which leaves room for a heal to show. It also tells the
    // bases apart: 10 % of the current 100 would give 110, not 120.
    Units::ChangeHPInfo hurt(nullptr, Units::ReasonChangeHP::Enemy, Units::TypeChangeHP::Decrease, 100.0f, 1.0f,
                             Units::FlyDamageSideType::Left);
    health->ReciveChangerHP(hurt, nullptr);
    player->ChangeSuperAttackCount(3);
    player->SetUseSuperAttackHeal(10.0f);
    player->SpendSuperAttack();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 120.0f) << "+10 % of 200";
    player->SetUseSuperAttackHeal(-5.0f);
    // The second use starts from 120 and loses 10, since a negative modifier is also a share of
    // the maximum.
    player->SpendSuperAttack();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 110.0f) << "-5 % of 200";

    int used = 0;
    const Runtime::Delegate<void()> listener = [&used] { ++used; };
    player->SetSuperAttackUsedAction(listener);
    // Despite the name, setting an action adds a listener and does not replace the one before, not
    // even an equal one.
    player->SetSuperAttackUsedAction(listener);
    player->SuperAttackUsed();
    EXPECT_EQ(used, 2) << "registered twice, told twice";
}

TEST_F(PlayerCombatTest, RunAttackContactHitsEachUnitOncePerContactWithItsOwnCopy) {
    Units::HealthController* first = nullptr;
    Units::HealthController* second = nullptr;
    Engine::Physics2D::Collider2D* a = Enemy("A", &first);
    Engine::Physics2D::Collider2D* b = Enemy("B", &second);
    // A's own damage changer doubles what reaches it, writing into the record it is handed.
    const Units::ChangeHPFunc doubler = [](Units::ChangeHPInfo& record) -> Units::ChangeHPInfo& {
        record.ChangeHP *= 2.0f;
        return record;
    };
    first->RegisterChangeDamageFunc(doubler);
    // The hero's weapon scales every outgoing blow by 1.5.
    const Units::ChangeHPFunc buff = [](Units::ChangeHPInfo& record) -> Units::ChangeHPInfo& {
        record.ChangeHP *= 1.5f;
        return record;
    };
    player->weaponDamager()->RegisterChangeAttackFunc(buff);

    // The double reports both colliders as touched on each frame, so the limit of one blow per
    // contact must come from the hero.
    body->runTargets = {a, b};
    Frame(5);
    EXPECT_FLOAT_EQ(first->GetCurrentHealthPoint(), 70.0f) << "one blow of 10 x 1.5 x 2 in five frames";
    // B loses 10 x 1.5 = 15. With one record shared by both, A's doubler would have written its
    // change into B's blow as well.
    EXPECT_FLOAT_EQ(second->GetCurrentHealthPoint(), 85.0f) << "B's blow is not changed by A's doubling";
    EXPECT_FLOAT_EQ(settings.HitInfos[0].DamageInfo()->ChangeHP, 10.0f) << "the settings' record is untouched";
    EXPECT_EQ(first->GetLastAttackLeftSide(), Units::FlyDamageSideType::Left) << "facing right";

    // A has to be gone for a frame before it counts as a new contact. B is reported throughout, so
    // its first contact goes on and it is not hit again.
    body->runTargets = {b};
    Frame();
    body->runTargets = {a, b}; // A touches again: a new contact
    player->SetSkeletonFlip(true);
    Frame(3);
    // The second contact costs A another 30, from 70 down to 40.
    EXPECT_FLOAT_EQ(first->GetCurrentHealthPoint(), 40.0f);
    EXPECT_EQ(first->GetLastAttackLeftSide(), Units::FlyDamageSideType::Right) << "facing left";
    EXPECT_FLOAT_EQ(second->GetCurrentHealthPoint(), 85.0f) << "B never left";
}

TEST_F(PlayerCombatTest, AStunDuringAStunLastsItsFullTime) {
    player->StunTime = 1.0f;
    player->StartStun();
    Frame(25); // 0.5 s
    // The second stun starts at 0.5 s and runs to 1.5 s. At 1.1 s the first wait of 1 s has run
    // out while the second still has 0.4 s to go, so a wait left over from the first would free
    // the hero too early.
    player->StartStun();
    Frame(30); // 1.1 s after the first stun
    EXPECT_TRUE(player->IsStun) << "the first stun's wait must not end the second";
    Frame(25); // 1.0 s after the second
    EXPECT_FALSE(player->IsStun);
}

TEST_F(PlayerCombatTest, TheAttackSensorTellsWhetherAnEnemyIsInReach) {
    Engine::Physics2D::Collider2D* enemy = Enemy("Wolf");
    Engine::SceneObject& wolfBody = enemy->sceneObject();
    EXPECT_FALSE(player->IsReadyToAttack(wolfBody));
    // The sensor reports colliders while the question names a scene object, so the hero has to
    // match one to the other.
    body->targets = {enemy};
    EXPECT_TRUE(player->IsReadyToAttack(wolfBody));
}

} // namespace
} // namespace Game::Player
