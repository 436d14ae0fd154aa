#include "tests/game/player/TestLevel.h"

namespace Game::Player::Testing {
namespace {

struct DropCase {
    const char* name;
    Engine::Vector2 feet;
    bool drop;
};

class HangDropTest : public TestLevel, public ::testing::WithParamInterface<DropCase> {};

// The hang-drop sensor is 2.2 above the feet, 0.6 square: at y = 0 it takes in the floor, at x = 6 also the block.
TEST_P(HangDropTest, TwoSolidNonHookCollidersMakeADrop) {
    const DropCase& c = GetParam();
    Player* hero = SpawnHero(c.feet, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    hero->IsHangDrop = !c.drop;
    Step();
    EXPECT_EQ(hero->IsHangDrop, c.drop);
}

INSTANTIATE_TEST_SUITE_P(Drops, HangDropTest,
                         ::testing::Values(DropCase{"FloorOnly", {4.0f, -2.2f}, false},
                                           DropCase{"FloorAndBlock", {6.0f, -2.2f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Player::Testing
