#pragma once

#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/Task.h"
#include "platform/engine/ContentStatus.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string_view>

namespace Engine::Behaviour {

// A tree read from a file, not yet installed in a BehaviorTree.
struct TreeDefinition {
    VariableSet variables;
    std::unique_ptr<Task> root;
};

// Reads a tree file:
//
// {
//   "variables": [ {"name": "target", "kind": "transform", "value": null},       // kind: int|float|bool|
//                  {"name": "speed", "kind": "float", "value": 2.5} ],           //   transform|registered kind
//   "root": {
//     "type": "Sequence",                                      // a registered task type
//     "children": [ {"type": "HasTarget", "fields": {"_target": {"var": "target"}}},
//                   {"type": "Wait", "fields": {"waitTime": 0.5}} ]
//   }
// }
//
// "variables", "value", "fields" and "children" may be left out (a variable then takes its kind's default);
// only parent tasks take "children". Task fields are the type's HALVO_FIELDS, each a value or a link
// {"var": "<variable name>"}. Unknown keys are refused so that a misspelt key is reported. The status tells
// what went wrong (Malformed, UnknownType for a task type or variable kind, TypeMismatch for a value) and the
// message names the element: "root.children[1].type: unknown task type \"Jump\"". Doesn't log; `out` is set
// only on success.
Runtime::Status<Engine::ContentStatus> ReadTree(std::string_view json, TreeDefinition& out);

} // namespace Engine::Behaviour
