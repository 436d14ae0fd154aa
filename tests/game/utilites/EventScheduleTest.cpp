/*
 * Tests a schedule that goes through its sequences in turn, raising one event drawn by weight from
 * each and waiting that event's duration before the next. The first event is raised as the
 * schedule enables, so Build hands over the sequences and the random generator before it activates
 * the object. Tests then step time in quarter-second frames and look at the names gathered in
 * `raised`. SetEnable(false) lets the round finish, while SetEnabled(false) stops it at once.
 */
#include "game/utilites/EventSchedule.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Utilites {
namespace {

// Frames of a quarter second: exact in binary, so waits end on frames.
constexpr double kFrame = 0.25;

struct Authored {
    std::string name;
    std::int32_t weight = 1;
    float duration = 0.0f;
};

// A schedule on an object built inactive, so that its sequences are in place before it first enables. Every
// raised event is written to `raised` under its name.
class EventScheduleTest : public ::testing::Test {
protected:
    void Build(const std::vector<std::vector<Authored>>& sequences, bool activate = true) {
        object = Engine::SceneObject::Create("Trap");
        object->SetActive(false);
        schedule = object->AddComponent<EventSchedule>();
        std::vector<EventSequence> built;
        for (const auto& authored : sequences) {
            EventSequence sequence;
            for (const Authored& a : authored) {
                EventDescription description;
                description.Weight = a.weight;
                description.Duration = a.duration;
                // The name is copied because the authored list does not outlive the call to Build,
                // while events are raised long after. The listener is added before the description
                // is copied into the sequence, so the copy carries it.
                description.event().AddListener([this, name = a.name] { raised.push_back(name); });
                sequence.Events.push_back(description);
            }
            built.push_back(sequence);
        }
        schedule->SetEventSequence(built);
        schedule->SetRandom(random);
        if (activate)
            object->SetActive(true);
    }

    double Share(const std::string& name) const {
        return static_cast<double>(std::count(raised.begin(), raised.end(), name)) / static_cast<double>(raised.size());
    }

    Halvo::Testing::TestWorld world;
    Runtime::Random random{20261229};
    Engine::SceneObject* object = nullptr;
    EventSchedule* schedule = nullptr;
    std::vector<std::string> raised;
};

TEST_F(EventScheduleTest, DrawsInProportionToTheAuthoredWeights) {
    struct Case {
        std::int32_t weightA;
        std::int32_t weightB;
        double shareA;
    };
    // The share is the weight over the sum: 1 and 3 give 1 / 4 = 0.25. A weight of 0 or below
    // should get no draws, so -1 against 1 leaves them all to B.
    const Case cases[] = {{1, 1, 0.5}, {1, 3, 0.25}, {3, 1, 0.75}, {0, 5, 0.0}, {-1, 1, 0.0}};
    Runtime::LogCapture log; // the negative weight's report
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.weightA << " : " << c.weightB);
        raised.clear();
        Build({{{"A", c.weightA}, {"B", c.weightB}}});
        world.Tick(kFrame, 3000); // one draw a frame: a zero duration waits one frame
        ASSERT_GE(raised.size(), 3000u);
        EXPECT_NEAR(Share("A"), c.shareA, 0.03);
        const auto& events = schedule->eventSequence()[0].Events;
        EXPECT_EQ(events[0].Weight, c.weightA) << "the authored weights are never overwritten";
        EXPECT_EQ(events[1].Weight, c.weightB);
        // Without this the old schedule would go on writing to `raised` during the next case.
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(EventScheduleTest, EnablingAgainDrawsWithTheSameOdds) {
    Build({{{"A", 1}, {"B", 1}}});
    for (int enabling = 0; enabling < 3; ++enabling) {
        SCOPED_TRACE(enabling);
        schedule->SetEnabled(true);
        raised.clear();
        world.Tick(kFrame, 2000);
        EXPECT_NEAR(Share("A"), 0.5, 0.03);
        // The sum stays 1 + 1 = 2 over all three enablings; one that kept adding up would grow to
        // 4 and then 6.
        EXPECT_EQ(schedule->eventSequence()[0].SummWeight, 2);
        schedule->SetEnabled(false);
    }
}

TEST_F(EventScheduleTest, ANegativeWeightIsReportedWhenEnabled) {
    Runtime::LogCapture log;
    Build({{{"A", -1}, {"B", 1}}});
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "negative weight -1"))
        << ::testing::PrintToString(log.Messages());
}

TEST_F(EventScheduleTest, ASingleEventOfWeightZeroIsRaisedEveryDuration) {
    // Weights that sum to 0 do not stop a lone event. At 0.5 s it is raised at the start and then
    // every second frame, so six frames in all make 1 + 3 = 4.
    Build({{{"Spikes", 0, 0.5f}}});
    EXPECT_EQ(raised.size(), 1u) << "raised as the schedule enables";
    world.Tick(kFrame);
    EXPECT_EQ(raised.size(), 1u);
    world.Tick(kFrame);
    EXPECT_EQ(raised.size(), 2u);
    world.Tick(kFrame, 4);
    EXPECT_EQ(raised.size(), 4u);
}

TEST_F(EventScheduleTest, SequencesFollowEachOtherAndStartOver) {
    Build({{{"Open", 1, 0.25f}}, {{"Fire", 1, 0.5f}}, {{"Close", 1, 0.25f}}});
    // The events fall at 0, 0.25, 0.75, 1, 1.25 and 1.75 s, the last on the seventh frame; the
    // next Open is due at 2 s.
    world.Tick(kFrame, 7);
    EXPECT_EQ(raised, (std::vector<std::string>{"Open", "Fire", "Close", "Open", "Fire", "Close"}));
}

TEST_F(EventScheduleTest, AskedToFinishItEndsAfterTheLastSequencesWait) {
    Build({{{"Open", 1, 0.25f}}, {{"Close", 1, 0.5f}}});
    world.Tick(kFrame); // "Close" raised, its wait runs
    ASSERT_EQ(raised, (std::vector<std::string>{"Open", "Close"}));
    schedule->SetEnable(false);
    EXPECT_TRUE(schedule->enabled());
    world.Tick(kFrame);
    EXPECT_TRUE(schedule->enabled()) << "the last wait is not cut short";
    world.Tick(kFrame);
    EXPECT_FALSE(schedule->enabled());
    world.Tick(kFrame, 4);
    EXPECT_EQ(raised.size(), 2u);

    schedule->SetEnable(true);
    EXPECT_TRUE(schedule->enabled());
    EXPECT_EQ(raised.back(), "Open") << "enabled again, it starts from the first sequence";
}

TEST_F(EventScheduleTest, EnablingAgainCancelsAFinish) {
    Build({{{"Open", 1, 0.25f}}, {{"Close", 1, 0.25f}}});
    schedule->SetEnable(false);
    schedule->SetEnable(true);
    world.Tick(kFrame, 4);
    EXPECT_TRUE(schedule->enabled());
    // One at enabling and one for each of the four frames; SetEnable(true) adds none of its own,
    // as the schedule was still running.
    EXPECT_EQ(raised.size(), 5u);
}

TEST_F(EventScheduleTest, DisablingStopsTheEventsAtOnce) {
    Build({{{"Open", 1, 0.25f}}});
    schedule->SetEnabled(false);
    world.Tick(kFrame, 4);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(EventScheduleTest, AnEmptySequenceStopsTheSchedule) {
    Build({{{"Open", 1, 0.25f}}, {}});
    world.Tick(kFrame, 4);
    // The empty sequence comes up after 0.25 s and ends the run; it is not skipped to get back to
    // Open.
    EXPECT_EQ(raised, std::vector<std::string>{"Open"});
}

TEST_F(EventScheduleTest, RandomDurationsStayBetweenTheirBounds) {
    Build({{{"Drip", 1}}}, false);
    std::vector<EventSequence> sequences = schedule->eventSequence();
    EventDescription& drip = sequences[0].Events[0];
    drip.RandomDuration = true;
    drip.MinDuration = 0.5f;
    drip.MaxDuration = 1.0f;
    schedule->SetEventSequence(sequences);
    object->SetActive(true);
    world.Tick(kFrame, 400); // 100 s
    // Waits of at most 1 s give at least 100 events in 100 s. Waits of at least 0.5 s give at most
    // 200, plus the one raised at enabling.
    EXPECT_GE(raised.size(), 100u);
    EXPECT_LE(raised.size(), 201u);
}

} // namespace
} // namespace Game::Utilites
