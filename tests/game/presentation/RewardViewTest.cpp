/*
 * Flies a reward view from a start point to a HUD counter in fixed time steps and checks where it
 * is, how it is turned and scaled, and when it lands. The fixture builds the HUD from a JSON
 * template, Play starts a flight whose finish action adds to landed, and scenario.Tick moves the
 * flight on. The flight time follows from distance, speed and screen width, so the screen size has
 * to be set before Play.
 */
#include "game/presentation/RewardView.h"
#include "game/presentation/Registration.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Game::Level::RewardType;
using UI::Elements::RewardView;

namespace {

// A reward view with its icon, an effect and a spare child under one parent, and a HUD counter at (300, 400).
// Gold flies the icon on AXIS_X_SQRT growing from 0.5 to 1.5, Enemy on AXIS_Y_SQRT, Destructible DIRECT, and
// CommonChest shows the effect; all at 100 screen units a second at the base width.
class RewardViewTest : public ::testing::Test {
protected:
    RewardViewTest() {
        Game::Presentation::RegisterTypes();
        Engine::Screen::SetSize(3168, 1440);
        // Ids tie the template together: ref 5 is the counter, 7 the icon's Image and 8 the
        // effect. The settings stand in the order Gold, Enemy, Destructible, CommonChest.
        auto read = Engine::Template::Read(
            R"({"objects": [{"name": "Hud", "children": [
                {"name": "Counter", "id": 5},
                {"name": "Reward", "components": [{"type": "RewardView", "fields": {"_icon": {"ref": 7},
                    "_settings": [
                        {"RewardType": 7, "Icon": null, "Target": {"ref": 5}, "Speed": 100, "ScaleStart": 0.5,
                         "ScaleFinish": 1.5, "TrajectoryType": 0},
                        {"RewardType": 0, "Target": {"ref": 5}, "Speed": 100, "TrajectoryType": 1},
                        {"RewardType": 1, "Target": {"ref": 5}, "Speed": 100, "TrajectoryType": 2},
                        {"RewardType": 2, "ShowEffect": true, "Effect": {"ref": 8}, "Target": {"ref": 5},
                         "Speed": 100, "TrajectoryType": 2}]}}],
                 "children": [{"name": "Icon", "components": [{"type": "Image", "id": 7}]},
                              {"name": "Effect", "id": 8},
                              {"name": "Spare"}]}]}]})",
            "Hud.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        proto = std::move(read).value();
        hud = Engine::Object::Instantiate(proto.get());
        // With the default start at the origin this makes a 3-4-5 triangle: 500 units to fly, so 5
        // seconds at speed 100.
        hud->transform().Find("Counter")->SetPosition({300.0f, 400.0f, 0.0f});
        view = hud->transform().Find("Reward")->sceneObject().GetComponent<RewardView>();
    }
    // The screen size is static state that outlives the fixture, so it is put back for the tests
    // that follow.
    ~RewardViewTest() override { Engine::Screen::SetSize(1280, 720); }

    Engine::Transform& Child(const char* name) const { return *view->transform().Find(name); }
    void Play(RewardType type, Engine::Vector3 start = {}) {
        view->Play(type, start, Runtime::Delegate<void()>([this] { ++landed; }));
    }

    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after the other members.
    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Engine::Template> proto;
    Engine::SceneObject* hud = nullptr;
    RewardView* view = nullptr;
    int landed = 0;
};

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
}

TEST_F(RewardViewTest, EachTrajectoryPlacesTheViewOnItsPathAQuarterOfTheWayIn) {
    const float eased = 1.0f - std::sqrt(0.75f); // 1 - sqrt(1 - c) at c = 0.25
    struct Case {
        RewardType type;
        Engine::Vector3 quarter;
    };
    // Five ticks of 0.25 s are 1.25 of 5 seconds, so c is 0.25. On a square root path one axis
    // takes sqrt(c) = 0.5 of its distance and the other 1 - sqrt(0.75), about 0.134: Gold stands
    // near (40.2, 200), Enemy near (150, 53.6).
    for (const Case& c : {Case{RewardType::Gold, {300.0f * eased, 200.0f, 0.0f}},
                          Case{RewardType::Enemy, {150.0f, 400.0f * eased, 0.0f}},
                          Case{RewardType::Destructible, {75.0f, 100.0f, 0.0f}}}) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        Play(c.type);
        EXPECT_FLOAT_EQ(view->flightTime(), 5.0f) << "500 units at 100 a second";
        scenario.Tick(0.25, 5);
        ExpectNear(view->transform().position(), c.quarter);
        // Fifteen more ticks complete the 5 seconds, so the next case replays a view that has
        // landed.
        scenario.Tick(0.25, 15);
    }
}

TEST_F(RewardViewTest, TheSpeedScalesWithTheScreenWidth) {
    struct Case {
        int width;
        float time;
    };
    // The configured speed is multiplied by width / 3168: at 1584 pixels 100 becomes 50, and 500
    // units take 10 seconds.
    for (const Case& c : {Case{3168, 5.0f}, Case{1584, 10.0f}, Case{6336, 2.5f}}) {
        Engine::Screen::SetSize(c.width, 1440);
        Play(RewardType::Gold);
        EXPECT_FLOAT_EQ(view->flightTime(), c.time) << c.width << " pixels wide";
    }
}

TEST_F(RewardViewTest, ADirectFlightFacesItsPath) {
    hud->transform().Find("Counter")->SetPosition({0.0f, 400.0f, 0.0f});
    Play(RewardType::Destructible);
    scenario.Tick(0.1, 1);
    EXPECT_NEAR(view->transform().eulerAngles().z, 270.0f, 0.01f) << "straight up is 90 degrees from left: -90";

    hud->transform().Find("Counter")->SetPosition({300.0f, -400.0f, 0.0f});
    Play(RewardType::Destructible);
    scenario.Tick(0.1, 1);
    // The direction is (0.6, -0.8). Its angle from left, (-1, 0), is acos(-0.6), about 126.87
    // degrees.
    EXPECT_NEAR(view->transform().eulerAngles().z, std::acos(-0.6f) * 180.0f / 3.14159265f, 0.01f)
        << "a flight downwards turns by the positive angle";
}

TEST_F(RewardViewTest, ALandingRunsTheFinishActionOnceAndLeavesTheViewShown) {
    Play(RewardType::Gold, {20.0f, 30.0f, 9.0f});
    // The start keeps its x and y but loses its z of 9. The distance is then sqrt(280² + 370²),
    // about 464 units, hence the 4.64 seconds below.
    ExpectNear(view->transform().position(), {20.0f, 30.0f, 0.0f});
    EXPECT_FLOAT_EQ(Child("Icon").localScale().x, 0.5f);
    EXPECT_FALSE(Child("Effect").sceneObject().activeSelf());
    EXPECT_FALSE(Child("Spare").sceneObject().activeSelf());

    scenario.Tick(0.25, 18); // 4.5 of its 4.64 seconds
    EXPECT_EQ(landed, 0);
    scenario.Tick(0.25, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(Child("Icon").localScale().x, 1.5f);
    scenario.Tick(0.25, 20);
    EXPECT_EQ(landed, 1) << "a landed view waits for its pool";
    EXPECT_TRUE(view->sceneObject().activeSelf());
}

TEST_F(RewardViewTest, AnEffectRewardShowsTheEffectAndHidesTheIcon) {
    Play(RewardType::CommonChest);
    // Exactly one of the children is shown; the spare one, which no setting refers to, is hidden
    // as well.
    EXPECT_TRUE(Child("Effect").sceneObject().activeSelf());
    EXPECT_FALSE(Child("Icon").sceneObject().activeSelf());
    EXPECT_FALSE(Child("Spare").sceneObject().activeSelf());
}

} // namespace
