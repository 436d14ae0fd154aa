#include "game/units/enemies/EventSenderStateBehavior.h"
#include "game/units/enemies/IBaseSuperAttackController.h"
#include "game/units/enemies/Registration.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Units::Enemies::SuperAttack {
namespace {

// A super attack that writes down each event it is sent, with the frame it came in.
class PhaseRecorder : public Engine::Component, public IBaseSuperAttackController {
public:
    void Attack() override {}
    void ApplyEvent(EnemyAnimationEventType eventType) override {
        events.push_back(std::string(Runtime::EnumName(eventType)) + " at " + std::to_string(*frame));
    }
    bool IsSuperAttackActive() override { return false; }
    std::vector<std::string> events;
    const int* frame = nullptr;
};

// Idle, and the Jump state carrying the sender; "jump" goes in, "land" back out, both at once.
std::string Controller(const std::string& senderSettings) {
    return R"({"parameters": [{"name": "jump", "type": "trigger"}, {"name": "land", "type": "trigger"}],
      "layers": [{"states": [{"name": "Idle", "loop": true},
          {"name": "Jump", "loop": true, "behaviours": [{"type": "EventSenderStateBehavior", "settings": )" +
           senderSettings + R"(}]}],
        "transitions": [{"from": "Idle", "to": "Jump", "duration": 0, "conditions": [{"parameter": "jump", "mode": "If"}]},
                        {"from": "Jump", "to": "Idle", "duration": 0, "conditions": [{"parameter": "land", "mode": "If"}]}]}]})";
}

struct SenderCase {
    const char* name;
    const char* settings;
    // Frames of a tenth of a second spent in Jump before "land".
    int framesInJump;
    std::vector<std::string> events;
};

TEST(PhaseSenderTest, SendsOnEnteringAfterItsDelayOrOnLeaving) {
    const std::vector<SenderCase> cases = {
        {"start at once", R"({"sendPhaseType": 1, "attackPhase": 1})", 3, {"Phase_2 at 1"}},
        {"start at once, delay 0", R"({"sendPhaseType": 1, "attackPhase": 0, "delay": 0})", 3, {"Phase_1 at 1"}},
        // Entered at frame 1 (0.1 s): the first update more than 0.4 s later is frame 6.
        {"start delayed", R"({"sendPhaseType": 1, "attackPhase": 2, "delay": 0.4})", 8, {"Phase_3 at 6"}},
        {"start delayed, left before", R"({"sendPhaseType": 1, "attackPhase": 2, "delay": 0.4})", 2, {}},
        // "land" comes at frame 4; the layer has left Jump by the next update.
        {"end", R"({"sendPhaseType": 2, "attackPhase": 7})", 3, {"Phase_8 at 5"}},
        {"unknown type", R"({"attackPhase": 3})", 3, {}},
    };
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Halvo::Testing::TestWorld world;
        RegisterTypes();
        Engine::ComponentRegistry::Register<PhaseRecorder>("Test.PhaseRecorder");
        int frame = 0;
        Engine::SceneObject* bunny = Engine::SceneObject::Create("Bunny");
        auto* recorder = bunny->AddComponent<PhaseRecorder>();
        recorder->frame = &frame;
        auto* animator = bunny->AddComponent<Engine::Animator>();
        auto controller = Engine::AnimatorController::FromJson(Controller(c.settings));
        ASSERT_TRUE(controller.Ok()) << controller.message();
        animator->SetController(controller.partial());
        world.Tick(0.1);

        ++frame;
        animator->SetTrigger("jump");
        world.Tick(0.1);
        for (int i = 1; i < c.framesInJump; ++i) {
            ++frame;
            world.Tick(0.1);
        }
        ++frame;
        animator->SetTrigger("land");
        world.Tick(0.1);
        for (int i = 0; i < 10; ++i) {
            ++frame;
            world.Tick(0.1);
        }
        EXPECT_EQ(recorder->events, c.events);
    }
}

} // namespace
} // namespace Game::Units::Enemies::SuperAttack
