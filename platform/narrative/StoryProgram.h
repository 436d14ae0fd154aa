#pragma once

#include "platform/narrative/Story.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Narrative {

// A value of the script: numbers and truth values share `number` (a truth value is 0 or 1).
struct Value {
    enum class Kind { Int, Bool, String };
    Kind kind = Kind::Int;
    int number = 0;
    std::string text;
};

// One step of an expression in postfix order: evaluation keeps a stack of values, so expressions of any length
// stay flat in the compiled text.
struct Op {
    enum class Code {
        Push,
        Variable,
        Negate,
        Not,
        Add,
        Subtract,
        Multiply,
        Equal,
        NotEqual,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
        And,
        Or,
        Call
    };
    Code code = Code::Push;
    Value value;       // Push
    int index = 0;     // Variable: the global; Call: the external function
    int arguments = 0; // Call
};
using Expression = std::vector<Op>;

// A piece of a line's text: plain text, an evaluated expression, or a condition choosing between two texts.
struct TextPart {
    enum class Kind { Text, Evaluate, Condition };
    Kind kind = Kind::Text;
    std::string text;
    Expression expression;
    std::vector<TextPart> then, otherwise;
};
using Text = std::vector<TextPart>;

struct Statement;
using Block = std::vector<Statement>;

struct ChoiceNode {
    Text text;
    // A sticky choice is offered again when the flow comes back to it; the others only until chosen.
    bool sticky = false;
    bool conditional = false;
    Expression condition;
    // Played once chosen; the flow then joins after the choices.
    Block body;
};

struct Statement {
    enum class Kind { Line, Evaluate, Assign, Divert, Choices, Condition };
    Kind kind = Kind::Line;
    Text text;                     // Line
    std::vector<std::string> tags; // Line
    Expression expression;         // Evaluate, Assign (the value), Condition
    int index = -1;                // Assign: the global; Divert: the knot, -1 for the end
    std::vector<ChoiceNode> choices;
    Block then, otherwise; // Condition
};

struct StoryProgram {
    std::vector<std::string> globalNames;
    std::vector<Value> globalValues;
    std::vector<std::string> externalNames;
    std::vector<int> externalArguments;
    Block root;
    std::vector<std::string> knotNames;
    std::vector<Block> knots;
};

// The compiled form:
//   {"narrative": 1, "globals": {name: int | bool | string}, "externals": {name: argument count},
//    "root": [statement], "knots": {name: [statement]}}
// statement: {"line": [part], "tags": [string]} | {"do": [op]} | {"set": global, "value": [op]}
//   | {"divert": knot or "END"} | {"choices": [{"text": [part], "sticky": true, "if": [op], "body": [statement]}]}
//   | {"if": [op], "then": [statement], "else": [statement]}   ("tags", "sticky", "if" and "else" may be left out)
// part: string | {"eval": [op]} | {"if": [op], "then": [part], "else": [part]}
// op (postfix): int | bool | string | {"var": global} | {"op": "neg" | "not" | "+" | "-" | "*" | "==" | "!=" | "<"
//   | ">" | "<=" | ">=" | "and" | "or"} | {"call": external, "args": count}
// Every name is checked and every expression leaves exactly one value, so playing never meets a broken program.
Runtime::Result<StoryProgram, StoryStatus> ReadStoryProgram(std::string_view compiledJson);

// The version written as "narrative".
inline constexpr int StoryFormatVersion = 1;

} // namespace Engine::Narrative
