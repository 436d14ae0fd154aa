/*
 * Checks that the component writes its offset into an animator parameter each frame, under the
 * default name or one set in its fields. Two animators share one controller built in code, and
 * their parameters are read after a tick.
 */
#include "metagame/offers/AnimatorIdleOffset.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AnimatorIdleOffsetTest, TheOffsetParameterIsHeldEveryFrame) {
    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    // One offset by the default parameter name, one by a name of its own.
    const FormatsTesting::PlacedTemplate placed(R"({"objects": [{"name": "Heroes", "children": [
        {"name": "Default", "components": [{"type": "Animator", "id": 2},
            {"type": "AnimatorIdleOffset", "fields": {"_animator": {"ref": 2}, "_idleCycleOffset": 0.25}}]},
        {"name": "Named", "components": [{"type": "Animator", "id": 3},
            {"type": "AnimatorIdleOffset", "fields": {"_animator": {"ref": 3},
                "_idleCycleOffsetParameter": "Phase", "_idleCycleOffset": 0.75}}]}]}]})");
    auto controller = std::make_shared<Engine::AnimatorController>();
    // Both parameters exist for both animators, so each can also be checked for the one it must
    // leave at 0.
    controller->parameters = {{"IdleCycleOffset", Engine::AnimatorControllerParameterType::Float},
                              {"Phase", Engine::AnimatorControllerParameterType::Float}};
    Engine::AnimatorControllerLayer layer;
    Engine::AnimatorState idle;
    idle.name = "Idle";
    idle.length = 1.0;
    idle.loop = true;
    layer.states = {idle};
    controller->layers = {layer};
    auto* byDefault = placed.Find<Engine::Animator>("Default");
    auto* named = placed.Find<Engine::Animator>("Named");
    ASSERT_NE(byDefault, nullptr);
    ASSERT_NE(named, nullptr);
    // The template's animators come without a controller, so they get one before the first tick,
    // when the parameters are first written.
    byDefault->SetController(controller);
    named->SetController(controller);
    scenario.Tick();
    EXPECT_FLOAT_EQ(byDefault->GetFloat("IdleCycleOffset"), 0.25f);
    EXPECT_FLOAT_EQ(byDefault->GetFloat("Phase"), 0.0f);
    EXPECT_FLOAT_EQ(named->GetFloat("Phase"), 0.75f);
    EXPECT_FLOAT_EQ(named->GetFloat("IdleCycleOffset"), 0.0f);
    // Whatever else sets it, the next frame puts it back.
    byDefault->SetFloat("IdleCycleOffset", 0.9f);
    scenario.Tick();
    EXPECT_FLOAT_EQ(byDefault->GetFloat("IdleCycleOffset"), 0.25f);
}

} // namespace
