/*
 * Loads behaviour trees from JSON text and checks the variables, fields and tasks that result, and
 * the errors for text that can't be used. A good file goes through Load, is ticked, and is judged
 * by its variables and status. A bad one must return a status and message, log that message once
 * and leave the installed tree in place. The last test takes the longer way, where a template
 * names a text asset as its source and the instantiated object already carries the tree.
 */
#include "BehaviourTestSupport.h"

#include "platform/behaviour/Registration.h"
#include "platform/behaviour/Wait.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

namespace BehaviourTest {
namespace {

using Engine::ContentStatus;
using Engine::Behaviour::TransformRef;

// Until it sees a target the enemy idles; then it waits half a second and sets its state.
constexpr const char* PatrolTree = R"({
  "variables": [
    {"name": "target", "kind": "transform", "value": null},
    {"name": "stateId", "kind": "int", "value": 1},
    {"name": "targetType", "kind": "TargetType", "value": 2},
    {"name": "pause", "kind": "float", "value": 0.4}
  ],
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "children": [
      {"type": "HasTarget", "fields": {"_target": {"var": "target"}}},
      {"type": "Wait", "fields": {"waitTime": {"var": "pause"}}},
      {"type": "SetIntValue", "fields": {"_variable": {"var": "stateId"}, "_value": 30}}
    ]},
    {"type": "Repeater", "fields": {"count": 2}, "children": [
      {"type": "SetIntValue", "fields": {"_variable": {"var": "stateId"}, "_value": 10}}
    ]}
  ]}
})";

TEST_F(TreeTest, ATreeFileDeclaresItsVariablesAndRuns) {
    ASSERT_TRUE(tree->Load(PatrolTree).Ok());
    // The file holds the number 2, which is read as the enum constant Fear. The kind name
    // "TargetType" is known because the fixture registers it for TargetKind.
    EXPECT_EQ(tree->GetVariable<TargetKind>("targetType")->Value(), TargetKind::Fear);
    EXPECT_EQ(tree->GetVariable<TransformRef>("target")->Value(), nullptr);
    auto stateId = tree->GetVariable<int>("stateId");
    EXPECT_EQ(stateId->Value(), 1);

    Tick(); // no target: the selector falls back to the repeater
    EXPECT_EQ(stateId->Value(), 10);
    // The repeater wants two runs and makes one per tick, so this second tick completes it, and
    // the selector and the tree with it.
    Tick();
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Success);

    tree->SetVariableValue<TransformRef>("target", &owner->transform());
    // The tree has finished and would not test the condition again without this, even though the
    // target is now set.
    tree->Restart();
    Tick(2); // the wait starts on the first of these frames and lasts 0.4 s
    EXPECT_EQ(stateId->Value(), 10);
    // This frame comes 0.5 s after the wait started, past its 0.4 s, and the action behind the
    // wait writes 30 in the same tick.
    Tick();
    EXPECT_EQ(stateId->Value(), 30);
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Success);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 0u);
}

TEST_F(TreeTest, AFieldMayHoldItsOwnValueInsteadOfALink) {
    ASSERT_TRUE(tree->Load(R"({"root": {"type": "Wait", "fields": {"waitTime": 0.1, "randomWait": false}}})").Ok());
    // The cast relies on the root's type in the JSON above. The value is read through the same
    // accessor a linked field would use.
    EXPECT_FLOAT_EQ(static_cast<Engine::Behaviour::Wait*>(tree->root())->waitTime.Value(), 0.1f);
    EXPECT_TRUE(tree->variables().all().empty());
    // The first tick starts the wait and the second comes 0.25 s later, past the 0.1 s limit.
    Tick(2);
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Success);
}

// One unusable file with the status it must give and a piece of the message. The piece is searched
// for, not compared whole, so a row may name just the path to the faulty place.
struct BadFile {
    const char* name;
    const char* json;
    ContentStatus status;
    const char* message;
};

class BadTreeFileTest : public TreeTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTreeFileTest, IsRefusedWithOneErrorAndTheCurrentTreeKept) {
    // A good tree goes in first, so that the refused load has a root and a variable it could
    // wrongly replace.
    ASSERT_TRUE(tree->Load(R"({"variables": [{"name": "kept", "kind": "bool"}], "root": {"type": "Probe"}})").Ok());
    Engine::Behaviour::Task* kept = tree->root();

    const Runtime::Status<Engine::ContentStatus> result = tree->Load(GetParam().json);
    EXPECT_EQ(result.code(), GetParam().status);
    EXPECT_NE(result.message().find(GetParam().message), std::string::npos) << result.message();
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    // The logged text is the returned message behind a prefix naming the owner, so callers and log
    // readers see the same wording.
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "BehaviorTree 'enemy': " + result.message()));
    EXPECT_EQ(tree->root(), kept);
    EXPECT_NE(tree->GetVariable<bool>("kept"), nullptr);
}

// Wrong structure gives Malformed, a name that isn't registered UnknownType, and a value that
// doesn't fit its field or variable TypeMismatch. Messages start from the path to the place:
// "Jump" in the first child is reported at root.children[0].type, and a repeated variable name at
// the second use, variables[1].name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTreeFileTest,
    ::testing::Values(
        BadFile{"NotJson", R"({"root": )", ContentStatus::Malformed, ""},
        BadFile{"NoRoot", R"({"variables": []})", ContentStatus::Malformed, "tree: missing \"root\""},
        BadFile{"UnknownKey", R"({"root": {"type": "Probe", "child": []}})", ContentStatus::Malformed,
                "root: unknown key \"child\""},
        BadFile{"UnknownTask", R"({"root": {"type": "Sequence", "children": [{"type": "Jump"}]}})",
                ContentStatus::UnknownType, "root.children[0].type: unknown task type \"Jump\""},
        BadFile{"UnknownKind", R"({"variables": [{"name": "a", "kind": "vector"}], "root": {"type": "Probe"}})",
                ContentStatus::UnknownType, "variables[0].kind: unknown variable kind \"vector\""},
        BadFile{"WrongValue",
                R"({"variables": [{"name": "a", "kind": "int", "value": "x"}], "root": {"type": "Probe"}})",
                ContentStatus::TypeMismatch, "variables[0].value"},
        BadFile{
            "TwiceTheName",
            R"({"variables": [{"name": "a", "kind": "int"}, {"name": "a", "kind": "bool"}], "root": {"type": "Probe"}})",
            ContentStatus::Malformed, "variables[1].name"},
        BadFile{"WrongField", R"({"root": {"type": "Wait", "fields": {"waitTime": "long"}}})",
                ContentStatus::TypeMismatch, "root.fields.waitTime"},
        BadFile{"BadLink", R"({"root": {"type": "Wait", "fields": {"waitTime": {"var": ""}}}})",
                ContentStatus::TypeMismatch, "root.fields.waitTime"},
        BadFile{"ChildrenOnALeaf", R"({"root": {"type": "Wait", "children": []}})", ContentStatus::Malformed,
                "root.children: a Wait takes no children"},
        BadFile{"RepeaterWithoutChild", R"({"root": {"type": "Repeater"}})", ContentStatus::Malformed,
                "root: a Repeater needs 1 child"},
        BadFile{"RepeaterWithTwo",
                R"({"root": {"type": "Repeater", "children": [{"type": "Probe"}, {"type": "Probe"}]}})",
                ContentStatus::Malformed, "root.children: a Repeater takes at most 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeTest, ATemplateNamesItsTreeFileAsSource) {
    Engine::Behaviour::RegisterTypes();
    // The root stands before the variables here and still links to "n", so the order of the two
    // keys in the file doesn't matter.
    const std::string text = R"({"root": {"type": "SetIntValue", "fields": {"_variable": {"var": "n"}, "_value": 4}},
                                 "variables": [{"name": "n", "kind": "int"}]})";
    // Puts the text under the resource path that the template's source field names, before that
    // template is read.
    Engine::Resources::AddOverride(
        "Trees/Counter", std::make_unique<Engine::TextAsset>("Counter", Runtime::Bytes(text.begin(), text.end())));
    auto read = Engine::Template::Read(
        R"({"objects": [{"name": "bunny", "components": [{"type": "BehaviorTree",
            "fields": {"source": {"asset": "Trees/Counter", "type": "TextAsset"}, "restartWhenComplete": true}}]}]})",
        "bunny.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    std::unique_ptr<Engine::Template> enemy = std::move(read).value();

    auto* clone = Engine::Object::Instantiate(enemy.get());
    ASSERT_NE(clone, nullptr);
    auto* loaded = clone->GetComponent<Engine::Behaviour::BehaviorTree>();
    // The test never calls Load: the tree came from the source asset and is in place before the
    // first tick.
    ASSERT_NE(loaded->root(), nullptr);
    EXPECT_TRUE(loaded->restartWhenComplete());
    Tick();
    EXPECT_EQ(loaded->GetVariable<int>("n")->Value(), 4);
}

} // namespace
} // namespace BehaviourTest
