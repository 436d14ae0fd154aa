/*
 * Checks event calls that are bound in a scene file by target id and method name. The fixture
 * registers three component types and two methods, writes the scene below the content path and
 * loads it, so each test starts from the same objects. Tests invoke a relay's event and read what
 * the target components recorded. They cover the order of calls, copied trees, unknown methods,
 * destroyed targets, and fixed arguments that must survive being written and read back.
 */
#include "platform/ui/PersistentCall.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UIEvent.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::UI::UIEvent;

// Components declare their events as classes of their own, as the engine's serialisable events are.
class Changed final : public UIEvent<int> {};

class Relay : public Engine::Component {
public:
    // The list under "changed" in the scene is read into this event as its persistent calls.
    Changed changed;
    HALVO_FIELDS(Relay, HALVO_FIELD(changed, "changed"))
};

// Records each value it is called with, so both the number and the order of calls can be compared.
class Counter : public Engine::Component {
public:
    void Add(const int& value) { seen.push_back(value); }
    std::vector<int> seen;
    HALVO_FIELDS(Counter)
};

// Takes text while the relay's event carries an int, so it is reached through a call that brings
// its own argument.
class Speaker : public Engine::Component {
public:
    void Say(const std::string& text) { said.push_back(text); }
    std::vector<std::string> said;
    HALVO_FIELDS(Speaker)
};

// Panel holds the relay and the counter its event calls; Stray's event names a method nobody registered.
const char* PanelScene = R"({"objects": [
  {"name": "Panel", "children": [
    {"name": "Source", "components": [{"type": "Relay", "fields": {"changed": [
      {"target": {"ref": 2}, "method": "Add"}, {"target": {"ref": 2}, "method": "Add"}]}}]},
    {"name": "Target", "id": 2, "components": [{"type": "Counter"}]}
  ]},
  {"name": "Stray", "components": [{"type": "Relay", "fields": {"changed": [
    {"target": {"ref": 3}, "method": "Remove"}]}}]},
  {"name": "Lone", "id": 3, "components": [{"type": "Counter"}]},
  {"name": "Teller", "components": [{"type": "Relay", "fields": {"changed": [
    {"target": {"ref": 4}, "method": "Say", "argument": "attack"}, {"target": {"ref": 4}, "method": "Add"}]}}]},
  {"name": "Voice", "id": 4, "components": [{"type": "Speaker"}, {"type": "Counter"}]}
]})";

class PersistentCallTest : public ::testing::Test {
protected:
    // Types must be registered before the load, as the scene names them. The check on the load is
    // an EXPECT because gtest's fatal assertions return from the function, which a constructor
    // does not allow.
    PersistentCallTest() {
        Engine::ComponentRegistry::Register<Relay>("Relay");
        Engine::ComponentRegistry::Register<Counter>("Counter");
        Engine::ComponentRegistry::Register<Speaker>("Speaker");
        Engine::UI::PersistentMethods::Register("Add", &Counter::Add);
        Engine::UI::PersistentMethods::Register("Say", &Speaker::Say);
        const auto file = Engine::Application::contentPath() / "Scenes/Panel.scene.json";
        // Opening an output stream does not create missing directories.
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete when it
        // is loaded.
        std::ofstream(file) << PanelScene;
        auto loaded = Engine::SceneFile::Load(file);
        EXPECT_TRUE(loaded.Ok()) << loaded.message();
    }

    template <class T> static T* Find(const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
};

TEST_F(PersistentCallTest, FileBoundCallsRunInOrderAndOutliveTheListenersCodeRemoves) {
    Relay* relay = Find<Relay>("Source");
    Counter* counter = Find<Counter>("Target");
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(counter, nullptr);
    std::vector<int> runtime;
    relay->changed.AddListener([&](int value) { runtime.push_back(value); });
    relay->changed.Invoke(4);
    // Removes what code added and leaves the calls from the file. The scene binds Add twice, so
    // each Invoke adds its value twice: 4, 4, then 5, 5, while the listener in code saw just the
    // 4.
    relay->changed.RemoveAllListeners();
    relay->changed.Invoke(5);
    EXPECT_EQ(counter->seen, (std::vector<int>{4, 4, 5, 5}));
    EXPECT_EQ(runtime, (std::vector<int>{4}));
    EXPECT_EQ(relay->changed.GetPersistentEventCount(), 2u);
}

TEST_F(PersistentCallTest, ACopiedTreeCallsTheCopyOfItsTarget) {
    const Engine::SceneObject* panel = Engine::SceneObject::Find("Panel");
    ASSERT_NE(panel, nullptr);
    // The relay and its target both lie under Panel, so the copied relay has to call the copied
    // counter. A target id kept as it was would reach the original.
    Engine::SceneObject* copy = Engine::Object::Instantiate(panel);
    auto* copiedRelay = copy->GetComponentInChildren<Relay>();
    auto* copiedCounter = copy->GetComponentInChildren<Counter>();
    ASSERT_NE(copiedRelay, nullptr);
    ASSERT_NE(copiedCounter, nullptr);
    copiedRelay->changed.Invoke(7);
    EXPECT_EQ(copiedCounter->seen, (std::vector<int>{7, 7}));
    EXPECT_TRUE(Find<Counter>("Target")->seen.empty()) << "the original counter is not the copy's target";
}

TEST_F(PersistentCallTest, AnUnknownMethodIsLoggedOnceAndAGoneTargetIsSkipped) {
    Relay* stray = Find<Relay>("Stray");
    ASSERT_NE(stray, nullptr);
    // The capture starts after the load, so the errors counted below come from the invocations.
    Runtime::LogCapture log;
    stray->changed.Invoke(1);
    // The unknown method fails again, but the error is not repeated, so an event that fires often
    // does not fill the log.
    stray->changed.Invoke(2);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "'Lone' has no method 'Remove'"));
    EXPECT_TRUE(Find<Counter>("Lone")->seen.empty());

    Relay* relay = Find<Relay>("Source");
    Engine::Object::DestroyImmediate(Engine::SceneObject::Find("Target"));
    // The calls still name the destroyed object; they are skipped without an error, so the count
    // stays at 1.
    relay->changed.Invoke(3);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

TEST_F(PersistentCallTest, ACallWithAnArgumentPassesItsTextInsteadOfTheEventsArgumentsAndKeepsItOnCopyAndWrite) {
    Relay* teller = Find<Relay>("Teller");
    ASSERT_NE(teller, nullptr);
    // The target is an object with two components, and the method name decides which one is
    // called: Say reaches the Speaker with its fixed text, Add reaches the Counter with the
    // event's 9.
    teller->changed.Invoke(9);
    EXPECT_EQ(Find<Speaker>("Voice")->said, (std::vector<std::string>{"attack"}));
    EXPECT_EQ(Find<Counter>("Voice")->seen, (std::vector<int>{9})) << "a call without an argument gets the event's";

    Runtime::Json written;
    Engine::UI::WritePersistentCalls(written, teller->changed.persistentCalls());
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].value("argument", ""), "attack");
    // The key is left out when a call has no argument, which keeps "no argument" apart from an
    // empty text. Reading it back gives nullopt.
    EXPECT_FALSE(written[1].contains("argument"));
    std::vector<Engine::UI::PersistentCall> read;
    std::string error;
    ASSERT_TRUE(Engine::UI::ReadPersistentCalls(written, read, error)) << error;
    EXPECT_EQ(read[0].argument, std::optional<std::string>("attack"));
    EXPECT_EQ(read[1].argument, std::nullopt);

    // Works on a copy and changes one value, so the refusal can come from nothing but the
    // argument, which must be a string and not the number 3.
    Runtime::Json wrong = written;
    wrong[0]["argument"] = 3;
    EXPECT_FALSE(Engine::UI::ReadPersistentCalls(wrong, read, error));
    EXPECT_NE(error.find("argument"), std::string::npos) << error;
}

} // namespace
