/*
 * Turns the JSON text of a tree into variables and a task hierarchy. ReadTree parses the text,
 * then reads the variables and after them the root task, which pulls in its children recursively.
 * The helpers report a fault by throwing ReadFailure, which ReadTree catches and returns as a
 * status. The path of the current element travels along as "at", so that a message can name the
 * place. The variables are not handed to ReadTask, so links in task fields are not checked against
 * them here.
 */
#include "platform/behaviour/TreeReader.h"

#include "platform/behaviour/ParentTask.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/behaviour/VariableKinds.h"
#include "platform/runtime/Json.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace Engine::Behaviour {
namespace {

using Json = Runtime::Json;
using Engine::ContentStatus;

// The first fault unwinds the reader, carrying the failure ReadTree returns.
using ReadFailure = Runtime::Status<ContentStatus>;

// Callers rely on this not returning: right after the call they use the iterator or pointer whose
// test failed.
[[noreturn]] void Fail(ContentStatus status, const std::string& at, const std::string& what) {
    throw ReadFailure(status, at + ": " + what);
}

// The keys are the allowed ones, not the required ones; a missing key passes here and is left to
// the caller.
void RequireObject(const Json& value, const std::string& at, std::initializer_list<std::string_view> keys) {
    if (!value.is_object())
        Fail(ContentStatus::Malformed, at, "expected an object");
    for (auto& [key, _] : value.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            Fail(ContentStatus::Malformed, at, "unknown key \"" + key + "\"");
}

// An empty string fails like a wrong type, so the names looked up later have at least one
// character.
std::string RequiredText(const Json& object, std::string_view key, const std::string& at) {
    auto found = object.find(key);
    if (found == object.end())
        Fail(ContentStatus::Malformed, at, "missing \"" + std::string(key) + "\"");
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
        Fail(ContentStatus::Malformed, at + "." + std::string(key), "expected a non-empty string");
    return found->get<std::string>();
}

VariableSet ReadVariables(const Json& document) {
    VariableSet variables;
    auto list = document.find("variables");
    // A missing list gives an empty set, but "variables": null is present and fails the array test
    // below.
    if (list == document.end())
        return variables;
    if (!list->is_array())
        Fail(ContentStatus::Malformed, "variables", "expected an array");
    for (std::size_t index = 0; index < list->size(); ++index) {
        const Json& entry = (*list)[index];
        const std::string at = "variables[" + std::to_string(index) + "]";
        RequireObject(entry, at, {"name", "kind", "value"});
        std::string name = RequiredText(entry, "name", at);
        const std::string kindName = RequiredText(entry, "kind", at);
        const VariableKinds::Kind* kind = VariableKinds::Find(kindName);
        if (!kind)
            Fail(ContentStatus::UnknownType, at + ".kind", "unknown variable kind \"" + kindName + "\"");
        // Checked here because VariableSet::Add would throw std::invalid_argument, which the catch
        // in ReadTree does not handle.
        if (variables.Find(name))
            Fail(ContentStatus::Malformed, at + ".name", "a variable named \"" + name + "\" exists already");
        auto value = entry.find("value");
        std::string error;
        // A value left out is passed as a null pointer and gives the kind's default, whereas a
        // JSON null is passed on as a value to read. The name is moved away here, so the message
        // below relies on the path alone.
        auto variable = kind->create(std::move(name), value == entry.end() ? nullptr : &*value, error);
        if (!variable)
            Fail(ContentStatus::TypeMismatch, at + ".value", error);
        variables.Add(std::move(variable));
    }
    return variables;
}

std::unique_ptr<Task> ReadTask(const Json& node, const std::string& at) {
    RequireObject(node, at, {"type", "fields", "children"});
    const std::string typeName = RequiredText(node, "type", at);
    const TaskRegistry::Type* type = TaskRegistry::Find(typeName);
    if (!type)
        Fail(ContentStatus::UnknownType, at + ".type", "unknown task type \"" + typeName + "\"");
    std::unique_ptr<Task> task = type->create();

    if (auto fields = node.find("fields"); fields != node.end()) {
        if (!fields->is_object())
            Fail(ContentStatus::Malformed, at + ".fields", "expected an object");
        // Receives a reason that begins with a path of its own, so the throw below bypasses Fail,
        // which would put ": " between ".fields" and that path.
        std::string error;
        // The reader's reason starts with the field's path: "waitTime: expected number".
        if (!type->read(*fields, *task, error))
            throw ReadFailure(ContentStatus::TypeMismatch, at + ".fields." + error);
    }

    // Null for a leaf, which is then refused even an empty "children" array.
    auto* parent = dynamic_cast<ParentTask*>(task.get());
    auto children = node.find("children");
    if (children != node.end()) {
        if (!parent)
            Fail(ContentStatus::Malformed, at + ".children", "a " + typeName + " takes no children");
        if (!children->is_array())
            Fail(ContentStatus::Malformed, at + ".children", "expected an array");
        if (children->size() > parent->maxChildren())
            Fail(ContentStatus::Malformed, at + ".children",
                 "a " + typeName + " takes at most " + std::to_string(parent->maxChildren()) + " child(ren)");
        // The path grows with the depth: the second child of the root's first child is
        // "root.children[0].children[1]".
        for (std::size_t index = 0; index < children->size(); ++index)
            parent->AddChild(ReadTask((*children)[index], at + ".children[" + std::to_string(index) + "]"));
    }
    // Stands outside the block above so that a parent without a "children" key is held to its
    // minimum too.
    if (parent && parent->children().size() < parent->minChildren())
        Fail(ContentStatus::Malformed, at,
             "a " + typeName + " needs " + std::to_string(parent->minChildren()) + " child(ren)");
    return task;
}

} // namespace

Runtime::Status<Engine::ContentStatus> ReadTree(std::string_view json, TreeDefinition& out) {
    Json document;
    if (Runtime::Status<Runtime::JsonStatus> parsed = Runtime::ParseJson(json, document); !parsed.Ok())
        return {ContentStatus::Malformed, parsed.message().empty() ? "not valid JSON" : parsed.message()};
    try {
        RequireObject(document, "tree", {"variables", "root"});
        // Filled locally and moved to the caller last; when a fault unwinds, the variables and
        // tasks read so far are freed with it.
        TreeDefinition definition;
        definition.variables = ReadVariables(document);
        auto root = document.find("root");
        if (root == document.end())
            Fail(ContentStatus::Malformed, "tree", "missing \"root\"");
        definition.root = ReadTask(*root, "root");
        out = std::move(definition);
        return {};
    } catch (const ReadFailure& failure) {
        // Only ReadFailure becomes a status; an exception of another type passes through to the
        // caller.
        return failure;
    }
}

} // namespace Engine::Behaviour
