/*
 * Places a trigger zone carrying a TriggerActivator in a scene and moves colliders in and out of
 * it to see which of them raise its events. Zone builds the object from JSON and hooks both
 * events, whose listeners append lines such as "enter hero" to the fixture's journal. The tests
 * then compare that journal with the names they expect, so order counts as well as content.
 */
#include "LevelScene.h"

#include "game/utilites/TriggerActivator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Utilites::Testing {
namespace {

class TriggerActivatorTest : public LevelScene {
protected:
    // The text in `fields` is spliced in as the component's whole JSON object, so pass "{}" for
    // the defaults. Null means the scene gave back no object; callers assert on it before going
    // on.
    TriggerActivator* Zone(const std::string& fields) {
        Engine::SceneObject* zone = Place(R"({"objects": [{"name": "Zone", "components": [
          {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}},
          {"type": "TriggerActivator", "fields": )" +
                                          fields + "}]}]}");
        if (!zone)
            return nullptr;
        auto* activator = zone->GetComponent<TriggerActivator>();
        activator->enterEvent().AddListener(
            [this](Engine::Physics2D::Collider2D& other) { journal.push_back("enter " + other.name()); });
        activator->exitEvent().AddListener(
            [this](Engine::Physics2D::Collider2D& other) { journal.push_back("exit " + other.name()); });
        return activator;
    }

    std::vector<std::string> journal;
};

TEST_F(TriggerActivatorTest, RaisesItsEventsForTheCollidersItsFiltersPass) {
    struct Case {
        const char* fields;
        std::vector<std::string> entered;
    };
    // With no filter set, the three movers pass. _exceptTrigger leaves just heroSensor.
    // _includeLayers turns the layer list on, and an empty list then lets nothing through; without
    // that flag the list [6] is ignored. In the last row both filters apply: enemy has the right
    // layer but fails the first filter, heroSensor the reverse.
    const Case cases[] = {
        {"{}", {"hero", "heroSensor", "enemy"}},
        {R"({"_exceptTrigger": true})", {"heroSensor"}},
        {R"({"_includeLayers": true, "_layers": [3]})", {"hero", "heroSensor"}},
        {R"({"_includeLayers": true, "_layers": [6, 7]})", {"enemy"}},
        {R"({"_includeLayers": true, "_layers": []})", {}},
        {R"({"_layers": [6]})", {"hero", "heroSensor", "enemy"}},
        {R"({"_exceptTrigger": true, "_includeLayers": true, "_layers": [6]})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        journal.clear();
        TriggerActivator* activator = Zone(c.fields);
        ASSERT_NE(activator, nullptr);
        Engine::SceneObject* movers[] = {Mover("hero", GameLayer::Player), Mover("heroSensor", GameLayer::Player, true),
                                         Mover("enemy", GameLayer::Enemies)};
        for (Engine::SceneObject* mover : movers)
            MoveTo(mover, 0.0f);
        std::vector<std::string> expected;
        for (const std::string& name : c.entered)
            expected.push_back("enter " + name);
        EXPECT_EQ(journal, expected);

        journal.clear();
        for (Engine::SceneObject* mover : movers)
            MoveTo(mover, 50.0f);
        expected.clear();
        for (const std::string& name : c.entered)
            expected.push_back("exit " + name);
        EXPECT_EQ(journal, expected);

        // The listeners of an old zone write to the same journal, so the zone and its movers have
        // to go before the next case places its own.
        for (Engine::SceneObject* object : {&activator->sceneObject(), movers[0], movers[1], movers[2]})
            Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(TriggerActivatorTest, ALayerOutsideTheGameLayersIsReportedAndMatchesNothing) {
    // Entry 14 is logged as an error while the 3 beside it still works, so the hero is reported
    // once.
    TriggerActivator* activator = Zone(R"({"_includeLayers": true, "_layers": [14, 3]})");
    ASSERT_NE(activator, nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Count is not a game layer"))
        << ::testing::PrintToString(log.Messages());
    MoveTo(Mover("hero", GameLayer::Player), 0.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"enter hero"});
}

} // namespace
} // namespace Game::Utilites::Testing
