/*
 * Runs the three zone buffs end to end: a buff built from a parameter string is applied, and the
 * tests read what it does to enemies standing in its zone. The fixture writes the zone prefabs
 * into a package and points the buff settings at them, and Zone() then fetches the object hanging
 * at the hero's ability point. Enemies come from one template and carry a recorder of debuff
 * events, while burns are read from their health. Contacts are found by stepping the battle, so a
 * spawn or a move is followed by a few steps before anything is asserted.
 */
#include "game/buffs/AbilityFactory.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/DrumOfTerrorBuffEffectSettings.h"
#include "game/buffs/FireRingBuff.h"
#include "game/buffs/FireRingBuffEffectSettings.h"
#include "game/buffs/Registration.h"
#include "game/buffs/SolarScarabAbilityHelper.h"
#include "game/buffs/StoneLookBuffEffectSettings.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/game/buffs/BuffTestDoubles.h"
#include "tests/game/buffs/HeroAbilityTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Buffs {
namespace {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Testing::AbilityRow;
using Units::DebuffState;
using Units::DebuffType;

// The zones: a trigger circle of radius 6 around the ability point, on the hero weapons' layer, which touches the
// enemies'.
std::string ZoneJson(const char* name, const char* zone) {
    // The three zones differ only in object name and in the helper type spliced in as `zone`. The
    // Animator has no controller in the template; Zone() supplies one.
    return std::string(R"({"objects": [{"name": ")") + name + R"(", "layer": 13, "components": [
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 6}}, {"type": ")" +
           zone + R"("}, {"type": "Animator"}]}]})";
}

// An enemy on the enemies' layer with two colliders, its health and its controller.
constexpr const char* EnemyJson = R"({"objects": [{"name": "Enemy", "layer": 6, "components": [
  {"type": "Rigidbody2D", "fields": {"bodyType": 1}}, {"type": "HealthController", "id": 1},
  {"type": "BoxCollider2D"}, {"type": "BoxCollider2D", "fields": {"offset": [0, 0.25]}},
  {"type": "EnemyController", "fields": {"_hpController": {"ref": 1}}}]}]})";

// The spawned hero (attack 10) with an ability point, the zone templates in "addition_default" and one record
// each of the three zone abilities (the ring's end animation 1.917 s).
class ZoneAbilitiesTest : public Testing::HeroAbilityTest {
protected:
    ZoneAbilitiesTest() {
        // The package entries carry the file suffix while the settings below leave it out: the
        // file Effects/Ring.prefab.json is named Effects/Ring.
        TablesTest::WritePackage("addition_default",
                                 {{"Effects/Ring.prefab.json", ZoneJson("Ring", "SolarScarabAbilityHelper")},
                                  {"Effects/Drum.prefab.json", ZoneJson("Drum", "WillOfTheShamanAbilityHelper")},
                                  {"Effects/Stone.prefab.json", ZoneJson("Stone", "BasiliskAbilityHelper")}});
        auto enemy = Engine::Template::Read(EnemyJson, "Enemy.prefab.json");
        EXPECT_TRUE(enemy.Ok()) << enemy.message();
        // A failed read is reported above and leaves enemyTemplate null, as an error result has no
        // template to move out.
        if (enemy.Ok())
            enemyTemplate = std::move(enemy.value());
        ring.PrefubName = "Effects/Ring";
        drum.ScreenEffectName = "Effects/Drum";
        stone.ScreenEffectName = "Effects/Stone";
        // The drum and the stone look get their trigger names and bundle here. The ring gets just
        // its prefab name, though its test watches Start and End as well.
        drum.StartTriggerID = stone.StartTriggerID = "Start";
        drum.EndTriggerID = stone.EndTriggerID = "End";
        drum.AssetBundleName = stone.AssetBundleName = "addition_default";
        // The map holds plain pointers to the fixture's own members, so the settings stay owned by
        // the fixture and must keep their addresses while buffs use them.
        settings.Settings = {
            {BuffType::FireRing, &ring}, {BuffType::DrumOfTerror, &drum}, {BuffType::StoneLook, &stone}};
    }

    // An enemy standing at x (inside the zones behind the hero at -4, outside at -15, out of the hero's reach) that
    // records the debuffs its health hears.
    struct Enemy {
        Units::Enemies::EnemyController* controller = nullptr;
        Units::HealthController* health = nullptr;
        std::vector<std::pair<DebuffState, DebuffType>> debuffs;
        // Declared last and so destroyed first: the callback appends to debuffs and must be gone
        // before that vector is.
        Runtime::ScopedSubscription listening;

        void MoveTo(float x) { controller->transform().SetPosition(Engine::Vector3{x, 0.5f, 0.0f}); }
        // Matches the exact pair, so a fear that starts and ends adds one to Work and one to
        // NotWork, and other debuffs do not disturb either count.
        int Count(DebuffState state, DebuffType type) const {
            return static_cast<int>(std::count(debuffs.begin(), debuffs.end(), std::pair{state, type}));
        }
    };
    std::unique_ptr<Enemy> SpawnEnemy(float x) {
        // On the heap because the callback below keeps the raw address; an Enemy returned by value
        // could move and leave the callback with a stale one.
        auto enemy = std::make_unique<Enemy>();
        Engine::SceneObject* object = Engine::Object::Instantiate(enemyTemplate.get());
        enemy->controller = object->GetComponent<Units::Enemies::EnemyController>();
        enemy->health = object->GetComponent<Units::HealthController>();
        // Placed before the next battle step, so the physics does not first meet the enemy at the
        // template's own position.
        enemy->MoveTo(x);
        enemy->listening =
            enemy->health->RegisterDebuffActionScoped([raw = enemy.get()](const Units::DebuffInfo& info) {
                raw->debuffs.emplace_back(info.State, info.DebuffType);
            });
        return enemy;
    }

    // A change of the enemy's health for `reason`.
    static void Hurt(Enemy& enemy, Units::ReasonChangeHP reason) {
        // The reason is what the tests vary. The amount is a single point, so an enemy with 100
        // health survives all the hits a test deals.
        Units::ChangeHPInfo change(nullptr, reason, Units::TypeChangeHP::Decrease, 1.0f, 1.0f,
                                   Units::FlyDamageSideType::Back);
        enemy.health->ReciveChangerHP(change, nullptr);
    }

    // The zone effect at the ability point, its animator playing the test's triggers.
    Engine::SceneObject& Zone() {
        Engine::Transform* point = hero->GetPlayerHelperAbilityTransform();
        // One child means one zone, so a test builds a single buff before it calls this.
        EXPECT_EQ(point->childCount(), 1);
        Engine::SceneObject& zone = point->GetChild(0)->sceneObject();
        auto* animator = zone.GetComponent<Engine::Animator>();
        // Set once: later calls find the controller and leave the trigger state alone. A test that
        // reads triggers calls Zone() before Apply, so that the animator already has its
        // controller when Start is set.
        if (animator && !animator->controller())
            animator->SetController(Testing::TriggerController());
        return zone;
    }

    FireRingBuffEffectSettings ring;
    DrumOfTerrorBuffEffectSettings drum;
    StoneLookBuffEffectSettings stone;
    std::unique_ptr<Engine::Template> enemyTemplate;
};

TEST_F(ZoneAbilitiesTest, TheRingBurnsAtOnceAndEveryTickThroughItsEndAnimation) {
    ASSERT_NE(hero, nullptr);
    // 3.5 s, 45 % of the hero's 10 a tick, a tick a second.
    ILevelBuff* fire = Make(BuffType::FireRing, "Time:3.5\nPercent:45\nTick:1\nCooldown:9");
    std::unique_ptr<Enemy> inside = SpawnEnemy(-4.0f);
    std::unique_ptr<Enemy> outside = SpawnEnemy(-15.0f);
    // The steps let the physics find the enemy inside the circle, so full health afterwards shows
    // that contact alone does not burn.
    battle.Step(3);
    EXPECT_EQ(inside->health->GetCurrentHealthPoint(), 100.0f) << "the resting ring burns nobody";
    Engine::SceneObject& zone = Zone();
    auto& animator = *zone.GetComponent<Engine::Animator>();

    fire->Apply(&button);
    EXPECT_EQ(button.activated, std::vector{UI::Utils::PlayerHelperViewState::CommonActivateState});
    EXPECT_TRUE(animator.GetBool("Start"));
    // {seconds after Apply, health of the enemy in the ring, end trigger set, ring on, finished}
    struct Moment {
        double at;
        float health;
        bool endTrigger;
        bool ringOn;
        int finished;
    };
    // A tick takes 45 % of 10, which is 4.5, at 0, 1, 2 and 3 s: 100 falls to 95.5, 91, 86.5 and
    // 82. The end trigger is due at 3.5 - 1.917 = 1.583 s, between the rows at 1.56 and 1.62, and
    // the burning goes on after it. The rows at 3.46 and 3.54 bracket the end, where the ring goes
    // off and the buff reports itself finished once.
    const std::vector<Moment> moments = {
        {0.0, 95.5f, false, true, 0},  {0.96, 95.5f, false, true, 0},  {1.04, 91.0f, false, true, 0},
        {1.56, 91.0f, false, true, 0}, {1.62, 91.0f, true, true, 0},   {3.04, 82.0f, true, true, 0},
        {3.46, 82.0f, true, true, 0},  {3.54, 82.0f, false, false, 1}, {5.0, 82.0f, false, false, 1}};
    double now = 0.0;
    for (const Moment& m : moments) {
        // Rows hold times since Apply, so each pass steps just the difference. The first row steps
        // zero seconds and sees the tick dealt by Apply itself.
        battle.StepSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_FLOAT_EQ(inside->health->GetCurrentHealthPoint(), m.health);
        EXPECT_EQ(animator.GetBool("End"), m.endTrigger);
        EXPECT_EQ(zone.activeSelf(), m.ringOn);
        EXPECT_EQ(finished, m.finished);
    }
    EXPECT_FLOAT_EQ(outside->health->GetCurrentHealthPoint(), 100.0f);
    battle.ExpectNoErrors();
}

TEST_F(ZoneAbilitiesTest, AnEnemyWithTwoCollidersInTheRingIsListedOnceAndBurnsOnceATick) {
    ASSERT_NE(hero, nullptr);
    ILevelBuff* fire = Make(BuffType::FireRing, "Time:10\nPercent:45\nTick:1\nCooldown:9");
    std::unique_ptr<Enemy> enemy = SpawnEnemy(-4.0f);
    battle.Step(3);
    const auto* list = Zone().GetComponent<SolarScarabAbilityHelper>();
    // The ring has not been used yet, but its zone already keeps the list. The enemy brings two
    // colliders into the circle, and the list must hold it once.
    EXPECT_EQ(list->GetEnemies(), std::vector{enemy->controller});
    fire->Apply(nullptr);
    // The ticks at 0 and 1 s take 2 x 4.5 = 9 from 100. An enemy listed twice would be down to 82.
    battle.StepSeconds(1.02);
    EXPECT_FLOAT_EQ(enemy->health->GetCurrentHealthPoint(), 91.0f) << "4.5 a tick, not 9";
    enemy->MoveTo(-15.0f);
    battle.Step(2);
    EXPECT_TRUE(list->GetEnemies().empty()) << "both colliders left";
}

TEST_F(ZoneAbilitiesTest, ASwitchedOffRingHoldsNobodyAndAZeroIntervalBurnsOncePerUse) {
    ASSERT_NE(hero, nullptr);
    // With Tick:0 there is no interval to wait for, so the burn at the start has to be the whole
    // damage of the use.
    ILevelBuff* fire = Make(BuffType::FireRing, "Time:2\nPercent:45\nTick:0\nCooldown:9");
    std::unique_ptr<Enemy> enemy = SpawnEnemy(-4.0f);
    battle.Step(3);
    Engine::SceneObject& zone = Zone();
    fire->Apply(nullptr);
    battle.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(enemy->health->GetCurrentHealthPoint(), 95.5f) << "one tick, not one a frame";
    ASSERT_FALSE(zone.activeSelf());
    // The enemy has not moved, so it is the switching off of the zone that emptied the list.
    EXPECT_TRUE(zone.GetComponent<SolarScarabAbilityHelper>()->GetEnemies().empty());

    fire->Apply(nullptr); // the ring comes back on and finds the enemy again
    battle.Step(3);
    EXPECT_EQ(zone.GetComponent<SolarScarabAbilityHelper>()->GetEnemies(), std::vector{enemy->controller});
}

TEST_F(ZoneAbilitiesTest, TheDrumFrightensOncePerUseUntilTheHerosHit) {
    ASSERT_NE(hero, nullptr);
    ILevelBuff* drumBuff = Make(BuffType::DrumOfTerror, "Time:5\nCooldown:9");
    std::unique_ptr<Enemy> enemy = SpawnEnemy(-4.0f);
    battle.Step(3);
    // Unlike the ring, the drum's object is inactive before Apply, so an enemy already in range
    // hears nothing yet.
    EXPECT_FALSE(Zone().activeSelf()) << "off between uses";
    EXPECT_EQ(enemy->Count(DebuffState::Work, DebuffType::Fear), 0);

    drumBuff->Apply(&button);
    // The enemy stands in place when the zone comes on, and these steps let the physics find it.
    // Its two colliders still make one Work event.
    battle.Step(2);
    EXPECT_EQ(enemy->Count(DebuffState::Work, DebuffType::Fear), 1);
    // These hits take the same path as the hero's hit below and differ from it in the reason
    // alone.
    Hurt(*enemy, Units::ReasonChangeHP::PoisonDebuff);
    Hurt(*enemy, Units::ReasonChangeHP::Trap);
    EXPECT_EQ(enemy->Count(DebuffState::NotWork, DebuffType::Fear), 0) << "only the hero's hit ends the fear";
    Hurt(*enemy, Units::ReasonChangeHP::Player);
    EXPECT_EQ(enemy->Count(DebuffState::NotWork, DebuffType::Fear), 1);
    // Leaving and entering again within one use must not start a second fear, even though the
    // hero's hit has already ended the first.
    enemy->MoveTo(-15.0f);
    battle.Step(2);
    enemy->MoveTo(-4.0f);
    battle.Step(2);
    EXPECT_EQ(enemy->Count(DebuffState::Work, DebuffType::Fear), 1) << "once per use";

    // Together with the steps above this passes the 5 s of the use. The enemy stays where it is,
    // so the fear counted next comes from the new use and not from walking in.
    battle.StepSeconds(5.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Zone().activeSelf());
    drumBuff->Apply(nullptr);
    battle.Step(2);
    EXPECT_EQ(enemy->Count(DebuffState::Work, DebuffType::Fear), 2) << "a new use frightens again";
    battle.ExpectNoErrors();
}

TEST_F(ZoneAbilitiesTest, TheStoneLookHoldsEnemiesOnlyWhileTheyAreInside) {
    ASSERT_NE(hero, nullptr);
    ILevelBuff* look = Make(BuffType::StoneLook, "Time:5\nCooldown:9");
    std::unique_ptr<Enemy> stays = SpawnEnemy(-4.0f);
    std::unique_ptr<Enemy> walks = SpawnEnemy(-3.0f);
    battle.Step(3);
    look->Apply(nullptr);
    battle.Step(2);
    for (Enemy* enemy : {stays.get(), walks.get()})
        EXPECT_EQ(enemy->Count(DebuffState::Work, DebuffType::Stone), 1) << "once, for two colliders";
    walks->MoveTo(-15.0f);
    battle.Step(2);
    EXPECT_EQ(walks->Count(DebuffState::NotWork, DebuffType::Stone), 1) << "out of the zone, at once";
    // The same kind of hit that ends the drum's fear must leave the stone state alone.
    Hurt(*stays, Units::ReasonChangeHP::Player);
    EXPECT_EQ(stays->Count(DebuffState::NotWork, DebuffType::Stone), 0) << "hits do not free it";
    battle.StepSeconds(5.0);
    EXPECT_EQ(finished, 1);
    // More than one release event is accepted here; what counts is that the enemy has been let go
    // by the end.
    EXPECT_GE(stays->Count(DebuffState::NotWork, DebuffType::Stone), 1) << "back to default at the end";
    // The enemy that left early must not be held again before the zone ends.
    EXPECT_EQ(walks->Count(DebuffState::Work, DebuffType::Stone), 1);
    battle.ExpectNoErrors();
}

} // namespace
} // namespace Game::Buffs
