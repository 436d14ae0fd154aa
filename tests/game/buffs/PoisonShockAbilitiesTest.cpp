/*
 * Tests the two abilities that leave a debuff on the struck unit: a poison that ticks and a shock
 * that waits for a second unit to jump to. The hero's weapon changes the hit record, and the
 * struck unit's health then receives it and carries the debuff. Unit records the debuff reports,
 * PoisonShockTest delivers the hits, and ShockTest adds an active shock and a way to shock units
 * without a jump. The last test checks the chain drawn between two partners. Health points are
 * followed by arithmetic from 100, so an extra tick or jump shows.
 */
#include "game/buffs/ChainEffectHelper.h"
#include "game/buffs/ChainLightningBuff.h"
#include "game/buffs/ChainLightningEffectSettings.h"
#include "game/buffs/PoisonDebuff.h"
#include "game/buffs/ShockDebuff.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/game/buffs/AbilityTestSupport.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Units::ChangeHPInfo;
using Game::Units::DebuffInfo;
using Game::Units::DebuffState;
using Game::Units::DebuffType;
using Game::Units::HealthController;
using Halvo::Testing::AbilityTest;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using namespace Game::Buffs;

// A struck unit with 100 health points that records the debuffs its health hears.
struct Unit {
    // The subscription below captures this, so a Unit must stay where it was built; the tests pass
    // it by reference or pointer.
    explicit Unit(float x) {
        auto* object = Engine::SceneObject::Create("Unit");
        object->transform().SetPosition(Engine::Vector3{x, 0.0f, 0.0f});
        health = object->AddComponent<HealthController>();
        health->SetHealthPoints(100.0f);
        listening = health->RegisterDebuffActionScoped(
            [this](const DebuffInfo& info) { debuffs.emplace_back(info.State, info.DebuffType); });
    }
    float hp() const { return health->GetCurrentHealthPoint(); }
    // Looks at the latest report only, and is false when nothing was reported.
    bool Reported(DebuffState state, DebuffType type) const {
        return !debuffs.empty() && debuffs.back().first == state && debuffs.back().second == type;
    }

    HealthController* health = nullptr;
    std::vector<std::pair<DebuffState, DebuffType>> debuffs;
    // Declared last and so destroyed first: the callback is gone before the list it writes to.
    Runtime::ScopedSubscription listening;
};

class PoisonShockTest : public AbilityTest {
protected:
    // A hit of `value` from the hero's weapon reaching `unit`.
    void Strike(Unit& unit, float value) {
        // The change functions run first, because the debuff travels with the record; the unit
        // gets it only by receiving that record.
        ChangeHPInfo record;
        record.ChangeHP = value;
        record.ReasonChange = Game::Units::ReasonChangeHP::Player;
        weapon->ApplyChangeAttackFunctions(record);
        unit.health->ReciveChangerHP(record, nullptr);
    }
};

TEST_F(PoisonShockTest, APoisonTicksEverySecondForItsTimeRoundingItsShareToEven) {
    // 5 s active, 10 % of the hit per tick, 2.5 s of poison.
    ILevelBuff* poison = Make(BuffType::PoisonWeapon, "Time:5\nPercent:10\nPoison:2.5\nCooldown:8");
    ASSERT_NE(poison, nullptr);
    EXPECT_FLOAT_EQ(poison->GetCooldownTime(), 8.0f);
    Unit unit(3.0f);
    // This strike comes after Make but before Apply and must leave no PoisonDebuff, which shows
    // that the ability changes hits only once it is in use.
    Strike(unit, 25.0f);
    EXPECT_FLOAT_EQ(unit.hp(), 75.0f) << "before Apply the hits are plain";
    EXPECT_EQ(unit.health->GetComponent<PoisonDebuff>(), nullptr);

    poison->Apply(&button);
    EXPECT_EQ(Hit(25.0f), 25.0f) << "the hit itself is unchanged";
    Strike(unit, 25.0f);
    EXPECT_FLOAT_EQ(unit.hp(), 50.0f);
    EXPECT_TRUE(unit.Reported(DebuffState::Work, DebuffType::Poison));
    // 2.5 rounds to 2; three ticks, at 1, 2 and 3 s.
    const std::vector<std::pair<double, float>> timeline = {{0.75, 50.0f}, {1.0, 48.0f}, {2.0, 46.0f},
                                                            {2.75, 46.0f}, {3.0, 44.0f}, {5.0, 44.0f}};
    // The table holds times since the poisoning while Advance takes a step, so each pass moves by
    // the difference. The tick at 3 s still falls although the poison lasts 2.5 s, and the row at
    // 5 s shows that none follows.
    double now = 0.0;
    for (const auto& [at, hp] : timeline) {
        Advance(at - now);
        now = at;
        EXPECT_FLOAT_EQ(unit.hp(), hp) << "t = " << at;
    }
    EXPECT_TRUE(unit.Reported(DebuffState::NotWork, DebuffType::Poison));
    // One start and one end: the ticks themselves are not reported.
    EXPECT_EQ(unit.debuffs.size(), 2u);
}

TEST_F(PoisonShockTest, ANewPoisoningRefreshesDamageAndTimeOnTheRunningRhythm) {
    ILevelBuff* poison = Make(BuffType::PoisonWeapon, "Time:10\nPercent:10\nPoison:3\nCooldown:8");
    poison->Apply(nullptr);
    Unit unit(3.0f);
    // 100 - 25 = 75, and the tick at 1 s takes 2, which gives 73 at 1.5 s. The second hit of 40
    // then leaves 33.
    Strike(unit, 25.0f); // ticks of 2
    Advance(1.5);
    EXPECT_FLOAT_EQ(unit.hp(), 73.0f);
    Strike(unit, 40.0f); // ticks of 4, 3 s from now
    EXPECT_FLOAT_EQ(unit.hp(), 33.0f);
    // Still on the whole seconds of the first poisoning, ending 3 s after the second.
    const std::vector<std::pair<double, float>> timeline = {
        {2.0, 29.0f}, {2.75, 29.0f}, {3.0, 25.0f}, {4.0, 21.0f}, {6.0, 21.0f}};
    // 1.5 s have already passed. The refreshed 3 s make three ticks of 4, at 2, 3 and 4 s: 29, 25,
    // 21. Without the refresh the poison would have stopped at 3 s, and with a restarted rhythm
    // the first tick would come at 2.5 s instead of 2.
    double now = 1.5;
    for (const auto& [at, hp] : timeline) {
        Advance(at - now);
        now = at;
        EXPECT_FLOAT_EQ(unit.hp(), hp) << "t = " << at;
    }
    EXPECT_EQ(unit.debuffs, (std::vector<std::pair<DebuffState, DebuffType>>{
                                {DebuffState::Work, DebuffType::Poison}, {DebuffState::NotWork, DebuffType::Poison}}))
        << "one poison, started once";
}

TEST_F(PoisonShockTest, APoisonCutShortByDeactivationStartsAgainOnTheNextPoisoning) {
    ILevelBuff* poison = Make(BuffType::PoisonWeapon, "Time:10\nPercent:10\nPoison:5\nCooldown:8");
    poison->Apply(nullptr);
    Unit unit(3.0f);
    Strike(unit, 20.0f);
    // Switching the unit off ends the poison, so the next strike has to start it afresh: 100 - 20
    // - 20 = 60, less one tick of 2, is 58.
    unit.health->sceneObject().SetActive(false);
    EXPECT_TRUE(unit.Reported(DebuffState::NotWork, DebuffType::Poison));
    unit.health->sceneObject().SetActive(true);
    Strike(unit, 20.0f);
    Advance(1.0);
    EXPECT_FLOAT_EQ(unit.hp(), 58.0f) << "ticking again";
}

// The hero at the origin; shocks jump within 20 units of it and deal half the hit.
class ShockTest : public PoisonShockTest {
protected:
    // The settings are in place before Make, and Apply starts the 30 s use during which the tests
    // strike.
    ShockTest() {
        lightning.AbilityRadius = 20.0f;
        settings.Settings = {{BuffType::ChainLightning, &lightning}};
        helper.settings = &settings;
        shock = Make(BuffType::ChainLightning, "Time:30\nPercent:50\nCooldown:5");
        shock->Apply(&button);
    }
    // Shocks each unit with a hit of 20 while the hero stands far away, so none finds a partner.
    void ShockFromAfar(const std::vector<Unit*>& units) {
        // No unit of these tests is within 20 of a hero at x = 1000, so each strike starts a shock
        // that waits. The hero then returns so that the next strike can jump.
        hero->transform().SetPosition(Engine::Vector3{1000.0f, 0.0f, 0.0f});
        for (Unit* unit : units)
            Strike(*unit, 20.0f);
        hero->transform().SetPosition(Engine::Vector3{});
    }

    ChainLightningEffectSettings lightning;
    BuffEffectsSettings settings;
    ILevelBuff* shock = nullptr;
};

TEST_F(ShockTest, TheLightningJumpsToTheWaitingUnitNearestTheHeroWithinReach) {
    Unit a(3.0f), b(10.0f), far(30.0f);
    ShockFromAfar({&a, &b, &far});
    for (Unit* unit : {&a, &b, &far}) {
        EXPECT_FLOAT_EQ(unit->hp(), 80.0f);
        EXPECT_TRUE(unit->Reported(DebuffState::Work, DebuffType::Shock));
    }

    Unit struck(15.0f); // b is nearer to it; a is nearer to the hero
    // Both partners pay for the jump: the struck unit has 100 - 20 - 10 = 70 and a has 80 - 10 =
    // 70. Both are then discharged, so a is no partner for later strikes.
    Strike(struck, 20.0f);
    EXPECT_FLOAT_EQ(struck.hp(), 70.0f) << "its hit and the jump's 10";
    EXPECT_FLOAT_EQ(a.hp(), 70.0f);
    EXPECT_FLOAT_EQ(b.hp(), 80.0f);
    for (Unit* unit : {&a, &struck}) {
        EXPECT_TRUE(unit->Reported(DebuffState::NotWork, DebuffType::Shock));
        EXPECT_FALSE(unit->health->GetComponent<ShockDebuff>()->GetStatus());
    }

    // This unit stands 25 from the hero, beyond the radius, yet its shock jumps: the reach limits
    // the waiting partner, not the unit just struck.
    Unit next(25.0f);
    Strike(next, 20.0f);
    EXPECT_FLOAT_EQ(b.hp(), 70.0f) << "the one still waiting in reach";
    EXPECT_FLOAT_EQ(next.hp(), 70.0f);

    // The units in reach are discharged by now, so the first strike leaves this one waiting. The
    // second finds only the unit itself, which does not count: 100 - 20 - 20 = 60 with no jump.
    Unit last(-1.0f);
    Strike(last, 20.0f);
    Strike(last, 20.0f);
    EXPECT_FLOAT_EQ(far.hp(), 80.0f) << "30 units from the hero: out of reach";
    EXPECT_FLOAT_EQ(last.hp(), 60.0f) << "never its own partner";
    EXPECT_TRUE(last.health->GetComponent<ShockDebuff>()->GetStatus()) << "it waits";
}

TEST_F(ShockTest, DeadUnitsAreNoPartnersAndShocksOutlastTheUse) {
    // The dead unit is the nearer one, 2 against 4, so a search that counted it would leave the
    // other at 80.
    Unit dead(2.0f), waiting(4.0f);
    ShockFromAfar({&dead, &waiting});
    dead.health->Kill();
    // One second more than the use lasts. The shock stays on the unit, so the next use can still
    // discharge it.
    Advance(31.0); // the use is over
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Hit(20.0f), 20.0f);

    shock->Apply(nullptr); // a later use
    Unit struck(6.0f);
    Strike(struck, 20.0f);
    EXPECT_FLOAT_EQ(waiting.hp(), 70.0f) << "shocked in the earlier use";
    EXPECT_FLOAT_EQ(struck.hp(), 70.0f);
}

// The charged weapon's look in the package and the chain template: a 2-unit link and a damage text.
constexpr const char* ChargeJson = R"({"objects": [{"name": "Charge", "components": [{"type": "Animator"}]}]})";
// The ref numbers join the helper's fields to the entries with the same id: 1 is the link's
// transform, 2 the text. _chainWidth is the link's own length, by which the distance is divided to
// get its scale.
constexpr const char* ChainJson = R"({"objects": [{"name": "Chain", "components": [
  {"type": "ChainEffectHelper", "fields": {"_chainTransform": {"ref": 1}, "_text": {"ref": 2}, "_chainWidth": 2,
   "_triggerID": "Start"}}],
  "children": [{"name": "Link", "id": 1, "transform": {}}, {"name": "Damage", "components": [{"type": "Text", "id": 2}]}]}]})";

// Partners 6 units apart at equal height: the chain at the midpoint, 6 long, turned by which side the partner is.
TEST_F(PoisonShockTest, TheChainIsDrawnBetweenThePartnersWithTheJumpsDamage) {
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
    TablesTest::WritePackage("addition_default", {{"Effects/Charge.prefab.json", ChargeJson}});
    // The settings get a raw pointer to this template, so chainTemplate has to stay in scope while
    // the ability uses it.
    auto chainTemplate = Engine::Template::Read(ChainJson, "Chain.prefab.json");
    ASSERT_TRUE(chainTemplate.Ok()) << chainTemplate.message();
    // AbilityRadius keeps its default here, which has to reach partners about 4 units from the
    // hero.
    ChainLightningEffectSettings lightning;
    lightning.HeroSettings = {{Metagame::HeroType::Alesha, "Effects/Charge", "Sword"}};
    lightning.ChainEffect = chainTemplate.value().get();
    BuffEffectsSettings settings;
    settings.Settings = {{BuffType::ChainLightning, &lightning}};
    helper.settings = &settings;
    ILevelBuff* shock = Make(BuffType::ChainLightning, "Time:30\nPercent:50\nCooldown:5");
    shock->Apply(nullptr);
    // The same chain, link and text are read in both cases below, so the second jump must
    // overwrite what the first one set.
    auto* chain = Engine::Object::FindObjectOfType<ChainEffectHelper>();
    ASSERT_NE(chain, nullptr);
    const Engine::Transform& link = *chain->transform().Find("Link");
    const auto& text = *chain->GetComponentInChildren<Engine::UI::Text>();

    struct Case {
        float partnerX;
        float struckX;
        float degrees;
    };
    // In the first case the partner is to the right of the struck unit, 0 degrees, in the second
    // to its left, 180. The midpoint is x = (4 - 2) / 2 = 1 in both.
    for (const Case& c : {Case{4.0f, -2.0f, 0.0f}, Case{-2.0f, 4.0f, 180.0f}}) {
        SCOPED_TRACE(c.degrees);
        Unit partner(c.partnerX), struck(c.struckX);
        // A height of 1 instead of 0 lets the midpoint check cover y as well.
        partner.health->transform().SetPosition(Engine::Vector3{c.partnerX, 1.0f, 0.0f});
        struck.health->transform().SetPosition(Engine::Vector3{c.struckX, 1.0f, 0.0f});
        // The partner is struck first so that it waits. The jump comes with the second hit and
        // deals 50 percent of 24, the 12 in the text.
        Strike(partner, 24.0f);
        Strike(struck, 24.0f);
        EXPECT_EQ(chain->transform().position(), (Engine::Vector3{1.0f, 1.0f, 0.0f}));
        EXPECT_EQ(link.localScale(), (Engine::Vector3{3.0f, 3.0f, 3.0f})) << "6 over the link's own 2";
        EXPECT_NEAR(link.eulerAngles().z, c.degrees, 1e-3f);
        EXPECT_EQ(text.text(), "12");
    }
}

} // namespace
