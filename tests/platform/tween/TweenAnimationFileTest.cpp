/*
 * Writes card templates as JSON and checks that a TweenAnimation read from one plays on its
 * target, or that a wrong field type stops the template from loading. Content goes from file to
 * template to instance, and world ticks then move the tween. The fixture registers the tween types
 * first and captures the log, where load errors are reported.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Registration.h"
#include "platform/tween/TweenAnimation.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Tween::TweenAnimation;

class TweenAnimationFileTest : public ::testing::Test {
protected:
    TweenAnimationFileTest() { Engine::Tween::RegisterTypes(); }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

// A card whose tween swings its icon 4 units right and back, linearly, once each way.
const char* const Card = R"({"objects": [{"name": "Card", "id": 1, "children": [{"name": "Icon", "id": 3}],
  "components": [{"type": "TweenAnimation", "id": 2, "fields": {"target": {"ref": 3}, "settings": {
    "id": "swing", "kind": 0, "endValue": [4, 0], "duration": 1, "ease": 0, "loops": 2, "loopType": 1}}}]}]})";

TEST_F(TweenAnimationFileTest, ATweenFromATemplatePlaysOnAwakeOnItsTarget) {
    // Content is written with its full file name but loaded by the path without ".prefab.json".
    Halvo::Testing::WriteContent("Cards/Card.prefab.json", Card);
    auto* found = Engine::Resources::Load<Engine::Template>("Cards/Card");
    ASSERT_NE(found, nullptr) << ::testing::PrintToString(log.Messages());
    Engine::SceneObject* card = Engine::Object::Instantiate(found);
    auto* animation = TweenAnimation::FindById(*card, "swing");
    ASSERT_NE(animation, nullptr);
    // The reference to id 3 must lead to the Icon child of the card, not to the object that
    // carries the component.
    Engine::SceneObject& icon = animation->target();
    EXPECT_EQ(icon.name(), "Icon");

    // Nothing starts the tween by hand: it plays on waking. Two ticks are 0.5 s, half of the first
    // leg, so x is 4 * 0.5 = 2.
    world.Tick(0.25, 2);
    EXPECT_NEAR(icon.transform().localPosition().x, 2.0f, 1e-4f);
    // The card must stay still, or the icon would be carried along twice.
    EXPECT_EQ(card->transform().localPosition().x, 0.0f);
    // At 1.5 s in total the second loop is halfway back, so x is 2 again.
    world.Tick(0.25, 4);
    EXPECT_NEAR(icon.transform().localPosition().x, 2.0f, 1e-4f) << "on its way back";
    // 2.5 s is past the end of both loops at 2 s, and the icon stays where the return leg ended.
    world.Tick(0.25, 4);
    EXPECT_NEAR(icon.transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, ""));
}

TEST_F(TweenAnimationFileTest, SettingsOfAnotherTypeFailTheTemplateWithThePath) {
    Engine::SceneObject* card = Halvo::Testing::PlaceTemplate(
        "Cards/Bad", R"({"type": "TweenAnimation", "fields": {"settings": {"duration": "long"}}})");
    // A bad setting fails the whole template and is not replaced by a default duration.
    EXPECT_EQ(card, nullptr);
    // The message joins the component's path to the field inside its settings, so the author of
    // the file can find the value.
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "fields.settings: duration: expected number"))
        << ::testing::PrintToString(log.Messages());
}

} // namespace
