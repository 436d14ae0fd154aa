/*
 * Checks which colliders make a platform tell a rider that it has stepped on or off. Each case
 * walks a rider into the platform's trigger and out again, and a double on the rider records the
 * calls as text. The final comparison covers the calls, their order and the platform named in
 * them.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/IPlatformRider.h"
#include "game/level/PlatformAttacher.h"

#include <string>
#include <vector>

namespace Game::Level::Testing {
namespace {

using Assets::Sources::Game::Platforms::IPlatformRider;
using Assets::Sources::Game::Platforms::PlatformAttacher;

// Writes "add <parent>" and "remove <parent>".
class RiderDouble : public Engine::Component, public IPlatformRider {
public:
    void AddParentObject(Engine::Transform* parent) override { calls.push_back("add " + parent->name()); }
    void RemoveParentObject(Engine::Transform* parent) override { calls.push_back("remove " + parent->name()); }
    std::vector<std::string> calls;
};

struct FeetCase {
    const char* name;
    const char* layer;
    bool trigger;
    bool told;
};

class PlatformAttacherTest : public LevelObjectsScene, public ::testing::WithParamInterface<FeetCase> {};

// A rider whose child collider walks into the attach trigger of a platform and out again.
TEST_P(PlatformAttacherTest, OnlySolidFeetTellTheirRider) {
    const FeetCase& c = GetParam();
    Engine::SceneObject* platform = Box("Platform", {0.0f, 0.0f}, "Platforms", true);
    platform->AddComponent<PlatformAttacher>();
    Engine::SceneObject* rider = Engine::SceneObject::Create("Rider");
    rider->transform().SetPosition(Engine::Vector2{5.0f, 0.0f});
    Kinematic(rider);
    auto* double_ = rider->AddComponent<RiderDouble>();
    // The collider sits on a child while the double is on the root, so a recorded call shows that
    // the attacher gets from the feet to a component on their parent.
    Box("Feet", {5.0f, 0.0f}, c.layer, c.trigger, rider);
    // The rider first spends a frame outside, so that coming in and going out are both changes,
    // each with a frame of its own.
    Step();
    rider->transform().SetPosition(Engine::Vector2{0.0f, 0.0f});
    Step();
    rider->transform().SetPosition(Engine::Vector2{5.0f, 0.0f});
    Step();
    const std::vector<std::string> expected =
        c.told ? std::vector<std::string>{"add Platform", "remove Platform"} : std::vector<std::string>{};
    EXPECT_EQ(double_->calls, expected);
}

// The two refused rows each break one condition: the foot layer with a trigger, then a solid
// collider on another layer.
INSTANTIATE_TEST_SUITE_P(Feet, PlatformAttacherTest,
                         ::testing::Values(FeetCase{"SolidFeet", "PlayerFoot", false, true},
                                           FeetCase{"TriggerFeet", "PlayerFoot", true, false},
                                           FeetCase{"SolidBody", "Player", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Level::Testing
