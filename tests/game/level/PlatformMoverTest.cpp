#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/PlatformMover.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"

#include <vector>

namespace Game::Level::Testing {
namespace {

using Engine::Vector2;
using Platforms::PlatformMover;

class PlatformMoverTest : public LevelObjectsScene {
protected:
    // A platform going from (0, 0) to (1, 0) and back, a leg every 5 steps.
    PlatformMover* MakeMover() {
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Platform", "layer": 5, "components": [
          {"type": "Rigidbody2D", "id": 1, "fields": {"bodyType": 1}}, {"type": "BoxCollider2D"},
          {"type": "PlatformMover", "fields": {"_rigidbody": {"ref": 1}, "_points": [[0, 0], [1, 0]],
                                               "_legDuration": 0.1}}]}]})",
                                           "Platform.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return nullptr;
        Engine::SceneObject* platform = Engine::Object::Instantiate(read.value().get());
        body = platform->GetComponent<Engine::Physics2D::Rigidbody2D>();
        return platform->GetComponent<PlatformMover>();
    }

    Engine::Physics2D::Rigidbody2D* body = nullptr;
};

TEST_F(PlatformMoverTest, TheBodyMovesAlongItsLegsAndTellsEachMove) {
    PlatformMover* mover = MakeMover();
    ASSERT_NE(mover, nullptr);
    std::vector<Vector2> moves;
    mover->SetAfterUpdateAction([&moves](Vector2 offset) { moves.push_back(offset); });
    int before = 0;
    mover->SetBeforeUpdateAction([&before] { ++before; });
    Step(5);
    EXPECT_NEAR(body->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 0.2f / 0.02f, 1e-3f) << "the step's displacement over the fixed step";
    ASSERT_EQ(moves.size(), 5u);
    for (const Vector2& move : moves)
        EXPECT_NEAR(move.x, 0.2f, 1e-4f);

    moves.clear();
    Step();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], Vector2{}) << "the leg's end, told before the next move";
    EXPECT_NEAR(moves[1].x, -0.2f, 1e-4f) << "and back";
    Step(4);
    EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
    EXPECT_EQ(before, 0) << "the mover has no moment before its moves";

    mover->SetAfterUpdateAction({});
    moves.clear();
    Step(3);
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(mover->hasAfterUpdateAction());
}

} // namespace
} // namespace Game::Level::Testing
