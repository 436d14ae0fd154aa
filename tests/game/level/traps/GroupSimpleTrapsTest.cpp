/*
 * Tests spike traps that hit their victims at a fixed rhythm kept by a group instead of by each
 * spike. The helpers build a row of two adjacent spikes, move victims on and off it at scripted
 * times, and turn the recorded hits into offsets from the first contact. The timing tests check
 * when a victim's record survives an absence. The others check how a group is shared, that one
 * victim's damage change does not reach another, and how table damage fills the trap's record.
 */
#include "tests/game/level/traps/TrapsScene.h"

#include "data/tables/TrapData.h"
#include "game/level/traps/GroupSimpleTraps.h"
#include "game/level/traps/SimpleTrap.h"
#include "platform/engine/Transform.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Game::Traps::Testing {
namespace {

// Two spikes side by side on the trap layer, 1 unit wide, at 0 and 1 from the row's origin, with these group ids
// and cooldowns: a victim at 0.5 touches both, at -0.5 only the first.
std::string SpikeRow(int firstGroup, int secondGroup, float firstCooldown = 3.0f, float secondCooldown = 3.0f) {
    auto spike = [](const char* name, float x, int group, float cooldown) {
        return std::string(R"({"name": ")") + name + R"(", "layer": 7, "transform": {"localPosition": [)" +
               std::to_string(x) + R"(, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}},
               {"type": "SimpleTrap", "fields": {"_tableTrapID": "Trap_Spikes", "_groupId": )" +
               std::to_string(group) + R"(, "_cooldown": )" + std::to_string(cooldown) + "}}]}";
    };
    // The order of the children matters, because the tests pick the spikes by index: 0 is First
    // and 1 is Second.
    return R"({"objects": [{"name": "Spikes", "children": [)" + spike("First", 0.0f, firstGroup, firstCooldown) + ", " +
           spike("Second", 1.0f, secondGroup, secondCooldown) + "]}]}";
}

SimpleTrap* Spike(Engine::SceneObject* row, int index) {
    return row->transform().GetChild(index)->GetComponent<SimpleTrap>();
}

class GroupSimpleTrapsTest : public TrapsScene {
protected:
    // A row of two spikes of one group dealing 10 per hit.
    Engine::SceneObject* Row(float x, int group = 4) {
        Engine::SceneObject* row = Instantiate(SpikeRow(group, group), x);
        // The damage is set on the first spike alone. The group uses that spike's record, so a hit
        // through either spike deals 10.
        Spike(row, 0)->SetInfo(TrapInfo(10.0f));
        Step();
        return row;
    }

    // Moves the victims at the given seconds from now (x relative to `origin`), then runs until `until`.
    void Play(const std::vector<std::pair<double, std::pair<Victim*, float>>>& moves, float origin, double until) {
        const double start = Engine::Time::time();
        for (const auto& [at, move] : moves) {
            // The wait is worked out from the common start each time, so rounding to whole steps
            // in one wait does not pile up in the next. Two moves at the same time leave about
            // zero to wait for the second.
            Run(start + at - Engine::Time::time());
            move.first->MoveTo(origin + move.second);
        }
        Run(start + until - Engine::Time::time());
    }

    static std::vector<double> Since(const std::vector<double>& hits, double start) {
        std::vector<double> offsets;
        // Rounding to tenths absorbs the length of a step, so that the offsets can be compared
        // exactly: 3.02 becomes 30.2, then 30, then 3.0.
        for (double hit : hits)
            offsets.push_back(std::round((hit - start) * 10.0) / 10.0);
        return offsets;
    }
};

TEST_F(GroupSimpleTrapsTest, AVictimKeepsOneRhythmAcrossTheRowAndLosesItOnlyJustBeforeItsNextHit) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, float>> moves; // seconds from the first contact, victim's x in the row
        std::vector<double> hits;                    // seconds from the first contact, to 0.1 s
    };
    // With a cooldown of 3 s, a victim hit at 0 is due again at 3. Coming back at 2 is in time, so
    // the hits stay at 3 and 6. Coming back at 4 is too late: the record is gone, the return
    // counts as a first contact, and the hits fall at 4 and 7. Touching two spikes adds no extra
    // hits.
    const std::vector<Case> cases = {
        {"touching both spikes, then only one", {{0.0, 0.5f}, {1.0, -0.5f}}, {0.0, 3.0, 6.0}},
        {"away 1 s after a hit and back 1 s later", {{0.0, 0.5f}, {1.0, 50.0f}, {2.0, 0.5f}}, {0.0, 3.0, 6.0}},
        {"away 1 s after a hit and back 3 s later", {{0.0, 0.5f}, {1.0, 50.0f}, {4.0, 0.5f}}, {0.0, 4.0, 7.0}},
        {"away for good", {{0.0, 0.5f}, {1.0, 50.0f}}, {0.0}},
    };
    float origin = 0.0f;
    int group = 4;
    for (const Case& c : cases) {
        // Rows of earlier cases stay in the scene. The distance of 200 keeps a victim sent 50
        // units away from its own row clear of the neighbouring ones.
        origin += 200.0f;
        Engine::SceneObject* row = Row(origin, ++group);
        Victim victim = MakeVictim(std::string("Hero ") + c.name);
        RecordHits(victim);
        std::vector<std::pair<double, std::pair<Victim*, float>>> moves;
        for (const auto& [at, x] : c.moves)
            moves.push_back({at, {&victim, x}});
        // The contact is noticed one step after the move, so offsets are counted from there.
        const double start = Engine::Time::time() + kStep;
        // Ending at 7.5 takes in the latest expected hit at 7 and stops before another at 9 could
        // fall.
        Play(moves, origin, 7.5);
        EXPECT_EQ(Since(victim.hits, start), c.hits) << c.name;
        // A victim starts with 1000, so three hits leave 970 and a single one leaves 990.
        EXPECT_EQ(victim.health->GetCurrentHealthPoint(), 1000.0f - 10.0f * c.hits.size()) << c.name;
        // Victims end at 0.5 or -0.5 from the origin when on the spikes and at 50 when away, so a
        // limit of 2 tells them apart. A victim that is away must have left the group's records by
        // now.
        const bool touching = std::fabs(victim.object->transform().position().x - origin) < 2.0f;
        EXPECT_EQ(Spike(row, 0)->trapsGroup()->receiverCount(), touching ? 1u : 0u) << c.name;
        Engine::Object::DestroyImmediate(victim.object);
    }
}

TEST_F(GroupSimpleTrapsTest, VictimsLeavingInTurnAreEachForgottenAndNeverHitAway) {
    Engine::SceneObject* row = Row(0.0f);
    Victim first = MakeVictim("First");
    Victim second = MakeVictim("Second");
    RecordHits(first);
    RecordHits(second);
    const double start = Engine::Time::time() + kStep;
    // The second leaves 0.5 s after the first, while the first's removal is still waiting, so the
    // two removals overlap. Running to 7 passes the times 3 and 6 at which a forgotten removal
    // would show as a hit.
    Play({{0.0, {&first, 0.5f}}, {0.0, {&second, 0.5f}}, {1.0, {&first, 50.0f}}, {1.5, {&second, 50.0f}}}, 0.0f, 7.0);
    EXPECT_EQ(Since(first.hits, start), std::vector<double>{0.0}) << "the second's leaving kept the first's record";
    EXPECT_EQ(Since(second.hits, start), std::vector<double>{0.0});
    EXPECT_EQ(Spike(row, 0)->trapsGroup()->receiverCount(), 0u);

    // The one who comes back in time keeps the rhythm while the other's removal is pending.
    first.hits.clear();
    // Emptied so that the second round counts just its own hits against its own start.
    second.hits.clear();
    const double again = Engine::Time::time() + kStep;
    // The first is back at 2, before its next hit at 3, and keeps its rhythm. The second's removal
    // must go on regardless, which leaves one receiver at the end.
    Play({{0.0, {&first, 0.5f}},
          {0.0, {&second, 0.5f}},
          {1.0, {&first, 50.0f}},
          {1.5, {&second, 50.0f}},
          {2.0, {&first, 0.5f}}},
         0.0f, 4.0);
    EXPECT_EQ(Since(first.hits, again), (std::vector<double>{0.0, 3.0}));
    EXPECT_EQ(Since(second.hits, again), std::vector<double>{0.0});
    EXPECT_EQ(Spike(row, 0)->trapsGroup()->receiverCount(), 1u);
}

TEST_F(GroupSimpleTrapsTest, EachHitIsTheVictimsOwnCopyOfTheGroupsRecord) {
    Engine::SceneObject* row = Row(0.0f);
    Victim shielded = MakeVictim("Shielded");
    Victim bare = MakeVictim("Bare");
    // Halves what it receives, in the record it is given.
    shielded.health->RegisterChangeDamageFunc(
        Units::ChangeHPFunc([](Units::ChangeHPInfo& record) -> Units::ChangeHPInfo& {
            // The change is made in place on the record received. If both victims were given the
            // group's own record, the first halving would turn the 10 into 5 for everyone hit
            // afterwards.
            record.ChangeHP *= 0.5f;
            return record;
        }));
    // The 3.5 s hold two hits, at 0 and at 3.
    Play({{0.0, {&shielded, 0.5f}}, {0.0, {&bare, 0.5f}}}, 0.0f, 3.5);
    EXPECT_EQ(shielded.health->GetCurrentHealthPoint(), 990.0f) << "5 per hit, twice";
    EXPECT_EQ(bare.health->GetCurrentHealthPoint(), 980.0f) << "10 per hit, twice";
    // The source record still reads 10 after four hits, two of them halved.
    EXPECT_EQ(Spike(row, 0)->damageInfo()->ChangeHP, 10.0f);
    EXPECT_EQ(Spike(row, 0)->trapsGroup()->ChangeHPInfo, Spike(row, 0)->damageInfo()) << "the group shares the trap's";
}

TEST_F(GroupSimpleTrapsTest, TrapsOfOneIdOfZeroOrMoreShareTheFirstOnesGroup) {
    struct Case {
        int first;
        int second;
        bool shared;
    };
    float x = 0.0f;
    // Zero is a valid shared id, while -1 stands for no sharing, so two spikes with -1 get a group
    // each. The cooldowns 3 and 1 differ to show whose settings a group took.
    for (const Case& c : {Case{4, 4, true}, Case{0, 0, true}, Case{0, 1, false}, Case{-1, -1, false}}) {
        x += 20.0f;
        Engine::SceneObject* row = Instantiate(SpikeRow(c.first, c.second, 3.0f, 1.0f), x);
        GroupSimpleTraps* first = Spike(row, 0)->trapsGroup();
        GroupSimpleTraps* second = Spike(row, 1)->trapsGroup();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first == second, c.shared) << c.first << " and " << c.second;
        EXPECT_EQ(first->Cooldown, 3.0f);
        // Compares the pointers: the group refers to the record of the first spike, so a later
        // change of that damage reaches the group too.
        EXPECT_EQ(first->ChangeHPInfo, Spike(row, 0)->damageInfo());
        if (c.shared) {
            EXPECT_EQ(Spike(row, 1)->GetComponent<GroupSimpleTraps>(), nullptr) << "only the first makes one";
        } else {
            EXPECT_EQ(second->Cooldown, 1.0f);
        }
    }
}

TEST_F(GroupSimpleTrapsTest, TheTableDamageTimesTheTrapFactorIsAHitOfReasonTrap) {
    Engine::SceneObject* row = Instantiate(SpikeRow(-1, -1));
    Spike(row, 1)->SetTableTrapID("Unlisted");
    // A value different from the table's 10 and from the product 15, so that an overwrite by
    // either would be noticed. It has to be set before the table arrives.
    Spike(row, 1)->damageInfo()->ChangeHP = 7.0f;
    Metagame::MetagameTablesData::TrapData spikes;
    spikes.SetPrefabID("Trap_Spikes");
    spikes.SetDamage(10.0f);
    // The table damage of 10 times the factor 1.5 gives the 15 expected below.
    SetTrapsInfo({spikes}, 1.5f);

    const Units::ChangeHPInfo& listed = *Spike(row, 0)->damageInfo();
    EXPECT_EQ(listed.ChangeHP, 15.0f);
    EXPECT_EQ(listed.TypeChangeHP, Units::TypeChangeHP::Decrease);
    EXPECT_EQ(listed.ReasonChange, Units::ReasonChangeHP::Trap);
    EXPECT_EQ(Spike(row, 1)->damageInfo()->ChangeHP, 7.0f) << "a trap without a row keeps its scene's damage";
    // The reason is left at Unknown as well, which shows that the whole record is skipped when the
    // id has no row, not just its damage.
    EXPECT_EQ(Spike(row, 1)->damageInfo()->ReasonChange, Units::ReasonChangeHP::Unknown);
}

} // namespace
} // namespace Game::Traps::Testing
