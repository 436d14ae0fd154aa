/*
 * Checks how a platform travels along a tween path: where it stops, how long it waits, how fast it
 * goes and what it reports. Templates written in the tests give the mover its body and path by
 * reference, and an after-update action collects the moves it tells. Adding up those moves
 * rebuilds the position, and a zero move marks the end of a leg, so one list yields the stops, the
 * waits and the final place to compare with the body.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/PlatformMover.h"

#include <cmath>
#include <string>
#include <vector>

namespace Game::Level::Testing {
namespace {

using Engine::Vector2;
using Platforms::PlatformMover;

// A zigzag of path points one unit apart in x, starting at (0, 0); the mover waits its default 2 s at each stop.
std::string MoverJson(int points, float speed) {
    // Odd points lie at y = 1 and even ones at y = 0: three points give [0, 0, 0], [1, 1, 0], [2,
    // 0, 0]. A stop at an odd point would therefore show in y.
    std::string wps;
    for (int i = 0; i < points; ++i)
        wps += (i ? ", [" : "[") + std::to_string(i) + ", " + (i % 2 ? "1" : "0") + ", 0]";
    // The speed goes into the path's duration field, and the mover finds its body and path through
    // the ids 1 and 2.
    return R"({"objects": [{"name": "Platform", "layer": 5, "components": [
      {"type": "Rigidbody2D", "id": 1, "fields": {"bodyType": 1}}, {"type": "BoxCollider2D"},
      {"type": "TweenPath", "id": 2, "fields": {"wps": [)" +
           wps + R"(], "duration": )" + std::to_string(speed) + R"(}},
      {"type": "PlatformMover", "fields": {"_rigidbody": {"ref": 1}, "_path": {"ref": 2}}}]}]})";
}

// What the after-update action was told, frame by frame.
struct Told {
    // The fixture's counter, which Run raises before it steps, so the first frame of a run is 1.
    int frame;
    Vector2 offset;
};

class PlatformMoverTest : public LevelObjectsScene {
protected:
    // Also sets body, which stays null when the template cannot be read; callers check the
    // returned mover before they use either.
    PlatformMover* MakeMover(int points, float speed = 5.0f) {
        Engine::SceneObject* platform = Place(MoverJson(points, speed), "Platform");
        if (!platform)
            return nullptr;
        body = platform->GetComponent<Engine::Physics2D::Rigidbody2D>();
        auto* mover = platform->GetComponent<PlatformMover>();
        mover->SetAfterUpdateAction([this](Vector2 offset) { told.push_back({frame, offset}); });
        return mover;
    }

    void Run(double seconds) {
        // Steps one frame at a time so that every report gets its own frame number. Adding 0.5
        // before the cast rounds to the nearest count: 12 s give 600 frames.
        for (int i = static_cast<int>(seconds / kStep + 0.5); i > 0; --i) {
            ++frame;
            Step();
        }
    }

    Engine::Physics2D::Rigidbody2D* body = nullptr;
    std::vector<Told> told;
    int frame = 0;
};

struct LegsCase {
    const char* name;
    int points;
    std::vector<float> stops; // x of each leg's end, in order
};

class PlatformMoverLegsTest : public PlatformMoverTest, public ::testing::WithParamInterface<LegsCase> {};

// The platform ends each leg two path points on, turns at either end, and waits 2 s at every stop; the moves it
// tells add up to where its body is.
TEST_P(PlatformMoverLegsTest, LegsOfThreePointsWithWaitsBetween) {
    const LegsCase& c = GetParam();
    PlatformMover* mover = MakeMover(c.points);
    ASSERT_NE(mover, nullptr);
    // Long enough for the row with five stops: a leg of about 3 units takes some 0.6 s at speed 5
    // and a 2 s wait follows, so the fifth stop comes at about 5 * 0.6 + 4 * 2 = 11 s.
    Run(12.0);

    // The sum can start at zero because the platform is placed on the path's first point, (0, 0).
    Vector2 at{};
    std::vector<float> stops;
    std::vector<int> stopFrames;
    bool passedPointOne = false;
    for (std::size_t i = 0; i < told.size(); ++i) {
        at += told[i].offset;
        // At speed 5 a step covers about 5 * 0.02 = 0.1 units, so some step ends within about 0.05
        // of a point on the curve; 0.06 leaves a little room.
        if ((at - Vector2{1.0f, 1.0f}).magnitude() < 0.06f)
            passedPointOne = true;
        if (told[i].offset == Vector2{}) {
            stops.push_back(at.x);
            stopFrames.push_back(told[i].frame);
            EXPECT_NEAR(at.y, 0.0f, 1e-4f) << "every stop is an even path point";
            // Nothing is told during a wait, so the gap from a zero move to the next report is the
            // wait itself, with 2.5 frames or 0.05 s of slack. The last report has no successor to
            // measure against.
            if (i + 1 < told.size()) {
                EXPECT_NEAR((told[i + 1].frame - told[i].frame) * kStep, 2.0, 2.5 * kStep)
                    << "the wait at the stop " << stops.size();
            }
        }
    }
    // Only the listed stops are compared, so a run that fits in a further leg still passes; the
    // assertion keeps the loop below within range.
    ASSERT_GE(stops.size(), c.stops.size());
    for (std::size_t i = 0; i < c.stops.size(); ++i)
        EXPECT_NEAR(stops[i], c.stops[i], 1e-4f) << "stop " << i;
    EXPECT_TRUE(passedPointOne) << "the curve runs through the points between the stops";
    EXPECT_NEAR(body->position().x, at.x, 1e-4f);
    EXPECT_NEAR(body->position().y, at.y, 1e-4f);
}

// With four points, strides of two from index 0 reach index 2 but cannot reach index 3, so the
// platform turns at x = 2 just as it does with three points.
INSTANTIATE_TEST_SUITE_P(Paths, PlatformMoverLegsTest,
                         ::testing::Values(LegsCase{"FivePoints", 5, {2.0f, 4.0f, 2.0f, 0.0f, 2.0f}},
                                           LegsCase{"FourPointsNeverReachTheLast", 4, {2.0f, 0.0f, 2.0f}},
                                           LegsCase{"ThreePoints", 3, {2.0f, 0.0f, 2.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The path's duration value is a speed: a leg of straight, evenly spaced points takes its length over it, and each
// step's move is the body's velocity over the fixed step.
TEST_F(PlatformMoverTest, TheLegIsTravelledAtThePathsSpeed) {
    Engine::SceneObject* platform = Place(R"({"objects": [{"name": "Platform", "layer": 5, "components": [
      {"type": "Rigidbody2D", "id": 1, "fields": {"bodyType": 1}}, {"type": "BoxCollider2D"},
      {"type": "TweenPath", "id": 2, "fields": {"wps": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "duration": 4}},
      {"type": "PlatformMover", "fields": {"_rigidbody": {"ref": 1}, "_path": {"ref": 2},
                                           "_waitTimeAtPoint": 1}}]}]})",
                                          "Platform");
    ASSERT_NE(platform, nullptr);
    auto* mover = platform->GetComponent<PlatformMover>();
    body = platform->GetComponent<Engine::Physics2D::Rigidbody2D>();
    int before = 0;
    mover->SetBeforeUpdateAction([&before] { ++before; });
    std::vector<Vector2> moves;
    mover->SetAfterUpdateAction([&moves](Vector2 offset) { moves.push_back(offset); });
    // Ten steps of 4 * 0.02 = 0.08 units bring the body to 0.8.
    Step(10);
    ASSERT_EQ(moves.size(), 10u);
    for (const Vector2& move : moves)
        EXPECT_NEAR(move.x, 4.0f * kStep, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 4.0f, 1e-3f);
    EXPECT_NEAR(body->position().x, 0.8f, 1e-4f);
    // With the ten before, these make 25 steps or 0.5 s, the time the 2 units take at speed 4.
    Step(15);
    EXPECT_NEAR(body->position().x, 2.0f, 1e-4f) << "2 units at 4 a second";
    EXPECT_EQ(moves.back(), Vector2{}) << "the leg's end is told as a zero move";
    EXPECT_EQ(body->velocity(), Vector2{});
    EXPECT_EQ(before, 0) << "the mover has no moment before its moves";

    mover->SetAfterUpdateAction({});
    EXPECT_FALSE(mover->hasAfterUpdateAction());
    // The template sets the wait to 1 s, so at most about half a second of these 1.5 s is spent
    // moving back from x = 2.
    StepSeconds(1.5);
    EXPECT_LT(body->position().x, 1.9f) << "on its way back after the wait";
}

TEST_F(PlatformMoverTest, AMoverWithoutAPathStaysStill) {
    // The mover has a body but its _path is left out, so it must neither move nor report, even
    // over 3 s, which is longer than the default wait.
    Engine::SceneObject* platform = Place(R"({"objects": [{"name": "Platform", "layer": 5, "components": [
      {"type": "Rigidbody2D", "id": 1, "fields": {"bodyType": 1}},
      {"type": "PlatformMover", "fields": {"_rigidbody": {"ref": 1}}}]}]})",
                                          "Platform", {3.0f, 1.0f});
    ASSERT_NE(platform, nullptr);
    auto* mover = platform->GetComponent<PlatformMover>();
    mover->SetAfterUpdateAction([this](Vector2 offset) { told.push_back({0, offset}); });
    StepSeconds(3.0);
    EXPECT_TRUE(told.empty());
    const Vector2 at = platform->GetComponent<Engine::Physics2D::Rigidbody2D>()->position();
    EXPECT_EQ(at, (Vector2{3.0f, 1.0f}));
    EXPECT_EQ(mover->GetPointFromPath(1), (Vector2{3.0f, 1.0f})) << "no path: its own position";
    EXPECT_EQ(mover->ShowTypeObject(), UI::Elements::OnMapObjectViewType::MovePlatform);
    EXPECT_EQ(mover->GetTransform(), &mover->transform());
}

} // namespace
} // namespace Game::Level::Testing
