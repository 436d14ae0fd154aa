/*
 * Writes controller files and scene templates as test content, loads them, and checks the
 * components that result. A template's field text passes through the registered component types,
 * which resolve the controller's asset name to a shared controller and set the remaining fields.
 * Types have to be registered and the content written before a template is placed, and the
 * fixture's constructor does the shared part of that. Faults in the content end up in the captured
 * log while the object itself still loads.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Registration.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Animator;
using Engine::SceneObject;
using Halvo::Testing::PlaceTemplate;
using Halvo::Testing::WriteContent;

// A door that starts closed although "Open" is listed first, and opens on its trigger.
const char* const DoorController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Weight", "type": "float", "default": 0.5}],
  "layers": [{"defaultState": "Closed", "states": [{"name": "Open"}, {"name": "Closed"}],
              "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}]}]}]
})";

// Members are constructed in the order declared and before the constructor body runs, so the
// world, the data root and the log capture already exist when the types are registered and the
// door's controller is written.
class AnimatorFileTest : public ::testing::Test {
protected:
    AnimatorFileTest() {
        Engine::Animation::RegisterTypes();
        WriteContent("Animators/Door.json", DoorController);
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

// Follows one animator from template to play, then to a clone, and finally back to JSON.
TEST_F(AnimatorFileTest, AnAnimatorFromATemplatePlaysItsControllerFromTheDefaultState) {
    const std::string fields =
        R"({"type": "Animator", "fields": {"controller": {"asset": "Animators/Door"}, "speed": 2, "updateMode": 1}})";
    SceneObject* door = PlaceTemplate("Doors/Door", fields);
    // The captured messages are printed here because a null object alone would not tell why the
    // template failed to load.
    ASSERT_NE(door, nullptr) << ::testing::PrintToString(log.Messages());
    auto* animator = door->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    // No tick has run yet: the controller is attached and its default state is current as soon as
    // the template is placed.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Weight"), 0.5f);
    EXPECT_EQ(animator->speed(), 2.0);
    EXPECT_EQ(animator->updateMode(), Engine::AnimatorUpdateMode::UnscaledTime);

    animator->SetTrigger("Open");
    // Two frames are needed. The first takes the trigger and begins the blend, during which
    // "Closed" is still current; the second ends it.
    world.Tick(0.02, 2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "the controller's transitions run";

    // The source is in "Open" by now, so finding the clone in "Closed" proves that play state is
    // not copied, while comparing pointers proves that the controller is shared.
    auto* second = Engine::Object::Instantiate(door)->GetComponent<Animator>();
    EXPECT_EQ(second->controller(), animator->controller()) << "one controller serves every animator of it";
    EXPECT_TRUE(second->GetCurrentAnimatorStateInfo(0).IsName("Closed")) << "a clone starts over";

    // Writing the component gives back the reference to the asset, not the controller's contents,
    // so a saved object stays linked to the file.
    const auto* type = Engine::ComponentRegistry::Find("Animator");
    Runtime::Json written;
    type->write(*animator, written);
    EXPECT_EQ(written["controller"], Runtime::Json::parse(R"({"asset": "Animators/Door"})"));
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, ""));
}

// Both faults use the same "is missing" message, and the text in parentheses tells an absent file
// from one that was found but is not a valid controller.
TEST_F(AnimatorFileTest, AControllerThatCantBeReadIsLoggedAndTheRestOfTheFileLoads) {
    // The state has a length but no name, which the controller loader refuses.
    WriteContent("Animators/Broken.json", R"({"layers": [{"states": [{"length": 1}]}]})");
    const struct {
        const char* name;
        const char* asset;
        const char* logged;
    } cases[] = {
        {"Missing", "Animators/Nothing", "animator controller 'Animators/Nothing' is missing ("},
        {"Broken", "Animators/Broken", "animator controller 'Animators/Broken' is missing (not a controller: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The TimelinePlayer comes after the faulty Animator in the list, so its presence shows
        // that loading went on past the error.
        SceneObject* door = PlaceTemplate(std::string("Doors/") + c.name,
                                          std::string(R"({"type": "Animator", "fields": {"controller": {"asset": ")") +
                                              c.asset + R"("}}}, {"type": "TimelinePlayer", "fields": {}})");
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->GetComponent<Animator>()->controller(), nullptr);
        EXPECT_NE(door->GetComponent<Engine::TimelinePlayer>(), nullptr);
        // The log keeps collecting across both cases; the asset name in the expected text keeps
        // one case from passing on the other's message.
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, c.logged)) << ::testing::PrintToString(log.Messages());
    }
}

// Covers the player's start, its looping and a refused duration, all from template fields.
TEST_F(AnimatorFileTest, ATimelinePlayerFromATemplatePlaysOnAwakeWithItsWrapMode) {
    SceneObject* cutscene =
        PlaceTemplate("Cutscenes/Cutscene",
                      R"({"type": "TimelinePlayer", "fields": {"duration": 1, "wrapMode": 2, "playOnAwake": true}})");
    ASSERT_NE(cutscene, nullptr);
    auto* player = cutscene->GetComponent<Engine::TimelinePlayer>();
    EXPECT_EQ(player->state(), Engine::TimelineState::Playing);
    // Five frames of 0.25 s make 1.25 s on a timeline of 1 s, so with this wrap mode the time
    // comes round to 0.25 and the player keeps playing.
    world.Tick(0.25, 5);
    EXPECT_EQ(player->state(), Engine::TimelineState::Playing) << "looping past its end";
    EXPECT_NEAR(player->time(), 0.25, 1e-9);

    SceneObject* bad = PlaceTemplate("Cutscenes/Bad", R"({"type": "TimelinePlayer", "fields": {"duration": -3}})");
    ASSERT_NE(bad, nullptr);
    // A negative duration is logged and replaced by 0, and the object is still created.
    EXPECT_EQ(bad->GetComponent<Engine::TimelinePlayer>()->duration(), 0.0);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "a duration of -3"));
}

} // namespace
