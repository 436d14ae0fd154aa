/*
 * Turns the compiled JSON of a story into a StoryProgram in which globals, external functions and
 * knots are referred to by index instead of by name. ReadStoryProgram parses the text, then one
 * Reader collects the three name tables and walks the root block and the knots recursively: blocks
 * hold statements, and these hold texts, expressions and further blocks. The tables have to be
 * complete before the first block is read, because statements and expressions look names up in
 * them. A fault makes the reading method return false, which travels up through its callers while
 * the message waits in the Reader for the Malformed result.
 */
#include "platform/narrative/StoryProgram.h"

#include "platform/runtime/Json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

namespace Engine::Narrative {
namespace {

// `operands` is how many values the operator takes off the stack; ReadExpression relies on it to
// follow the stack depth.
struct OpName {
    std::string_view name;
    Op::Code code;
    int operands;
};

// "neg" takes one value and "-" two, so the two kinds of minus need separate names: postfix order
// gives no other hint which is meant. A new row needs the 13 raised with it.
constexpr std::array<OpName, 13> OpNames{{{"neg", Op::Code::Negate, 1},
                                          {"not", Op::Code::Not, 1},
                                          {"+", Op::Code::Add, 2},
                                          {"-", Op::Code::Subtract, 2},
                                          {"*", Op::Code::Multiply, 2},
                                          {"==", Op::Code::Equal, 2},
                                          {"!=", Op::Code::NotEqual, 2},
                                          {"<", Op::Code::Less, 2},
                                          {">", Op::Code::Greater, 2},
                                          {"<=", Op::Code::LessEqual, 2},
                                          {">=", Op::Code::GreaterEqual, 2},
                                          {"and", Op::Code::And, 2},
                                          {"or", Op::Code::Or, 2}}};

// Reads the document into a program; the first fault stops it with the path of the faulty value.
class Reader {
public:
    // `program` is filled in place and may be left half built when this returns false, so it is
    // only usable after true. The version is checked before anything else is interpreted; a
    // missing one, or one written as 1.0, is refused too.
    bool Read(const Runtime::Json& document, StoryProgram& program) {
        _program = &program;
        if (!document.is_object())
            return Fail("", "expected an object");
        const auto version = document.find("narrative");
        if (version == document.end() || !version->is_number_integer() ||
            version->get<std::int64_t>() != StoryFormatVersion)
            return Fail("narrative", "expected the format version " + std::to_string(StoryFormatVersion));
        // The order matters: expressions and "set" need the globals and externals, and a divert in
        // the root may name any knot, so all knot names are gathered before the first block. The
        // && chain stops at the first failure, which keeps its message from being overwritten.
        return ReadGlobals(document) && ReadExternals(document) && ReadKnotNames(document) &&
               ReadBlock(Member(document, "root"), "root", program.root) && ReadKnots(document);
    }

    const std::string& error() const { return _error; }

private:
    // A missing key and an explicit null look the same to the caller, since both give a null
    // value. The static `none` lets the method return a reference that stays valid in either case.
    static const Runtime::Json& Member(const Runtime::Json& object, const char* key) {
        static const Runtime::Json none;
        const auto found = object.find(key);
        return found == object.end() ? none : *found;
    }

    // Returns false so that a caller can record the fault and leave in one statement. With the
    // path "knots.intro[2].set" the message reads "knots.intro[2].set: expected the name of a
    // global".
    bool Fail(const std::string& path, const std::string& what) {
        _error = path.empty() ? what : path + ": " + what;
        return false;
    }

    // Returns false without recording an error, because ReadExpression uses it as a first test and
    // goes on to other forms; the caller words the message. `value` is written only on success.
    static bool ReadLiteral(const Runtime::Json& json, Value& value) {
        if (json.is_boolean()) {
            value = {Value::Kind::Bool, json.get<bool>() ? 1 : 0, {}};
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            // Values are held as int, so 3000000000 is refused here rather than cut down by the
            // cast below.
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return false;
            value = {Value::Kind::Int, static_cast<int>(number), {}};
        } else if (json.is_string()) {
            value = {Value::Kind::String, 0, json.get<std::string>()};
        } else {
            return false;
        }
        return true;
    }

    // Globals may be left out altogether. Their starting values are plain literals; an expression
    // is not accepted here.
    bool ReadGlobals(const Runtime::Json& document) {
        const Runtime::Json& globals = Member(document, "globals");
        if (globals.is_null())
            return true;
        if (!globals.is_object())
            return Fail("globals", "expected an object");
        for (const auto& [name, json] : globals.items()) {
            Value value;
            if (!ReadLiteral(json, value))
                return Fail("globals." + name, "expected an integer, true, false or a string");
            // The size before the push is the slot the name is about to get, so the first global
            // maps to 0. globalNames and globalValues grow together and share that index.
            _globals.emplace(name, static_cast<int>(_program->globalNames.size()));
            _program->globalNames.push_back(name);
            _program->globalValues.push_back(std::move(value));
        }
        return true;
    }

    bool ReadExternals(const Runtime::Json& document) {
        const Runtime::Json& externals = Member(document, "externals");
        if (externals.is_null())
            return true;
        if (!externals.is_object())
            return Fail("externals", "expected an object");
        for (const auto& [name, json] : externals.items()) {
            // The count is kept because ReadExpression compares every call with it; 0 is valid for
            // a function without arguments.
            if (!json.is_number_integer() || json.get<std::int64_t>() < 0 || json.get<std::int64_t>() > 16)
                return Fail("externals." + name, "expected an argument count from 0 to 16");
            _externals.emplace(name, static_cast<int>(_program->externalNames.size()));
            _program->externalNames.push_back(name);
            _program->externalArguments.push_back(static_cast<int>(json.get<std::int64_t>()));
        }
        return true;
    }

    // Only the names are taken here; the bodies follow in ReadKnots. This split lets knots divert
    // to each other, and to themselves, whatever their order.
    bool ReadKnotNames(const Runtime::Json& document) {
        const Runtime::Json& knots = Member(document, "knots");
        if (knots.is_null())
            return true;
        if (!knots.is_object())
            return Fail("knots", "expected an object");
        for (const auto& [name, json] : knots.items()) {
            // ReadStatement takes "END" as the end of the story before it looks at the knots, so a
            // knot of that name could never be reached by a divert.
            if (name == "END")
                return Fail("knots", "\"END\" is not a knot name");
            _knots.emplace(name, static_cast<int>(_program->knotNames.size()));
            _program->knotNames.push_back(name);
        }
        // Gives every knot its empty block now, so that ReadKnots can fill them by index.
        _program->knots.resize(_program->knotNames.size());
        return true;
    }

    bool ReadKnots(const Runtime::Json& document) {
        const Runtime::Json& knots = Member(document, "knots");
        if (knots.is_null())
            return true;
        // Counts along with the loop. Both passes go over the same unchanged object in the same
        // order, so block i belongs to knotNames[i], the index that diverts store.
        std::size_t i = 0;
        for (const auto& [name, json] : knots.items())
            if (!ReadBlock(json, "knots." + name, _program->knots[i++]))
                return false;
        return true;
    }

    bool ReadBlock(const Runtime::Json& json, const std::string& path, Block& block) {
        if (!json.is_array())
            return Fail(path, "expected an array of statements");
        // Sized once before filling, so the reference to block[i] handed down stays valid while
        // nested blocks are read. An empty array gives an empty block.
        block.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            if (!ReadStatement(json[i], path + "[" + std::to_string(i) + "]", block[i]))
                return false;
        return true;
    }

    // A block that is left out or null stays empty and counts as success; anything else has to be
    // an array.
    bool ReadOptionalBlock(const Runtime::Json& object, const char* key, const std::string& path, Block& block) {
        const Runtime::Json& json = Member(object, key);
        return json.is_null() || ReadBlock(json, path + "." + key, block);
    }

    // The kind follows from which key is present, tested in a fixed order: an object with both
    // "line" and "divert" is read as a line and its "divert" is not looked at.
    bool ReadStatement(const Runtime::Json& json, const std::string& path, Statement& statement) {
        if (!json.is_object())
            return Fail(path, "expected a statement object");
        if (json.contains("line")) {
            statement.kind = Statement::Kind::Line;
            return ReadText(json["line"], path + ".line", statement.text) &&
                   ReadTags(Member(json, "tags"), path + ".tags", statement.tags);
        }
        if (json.contains("do")) {
            statement.kind = Statement::Kind::Evaluate;
            return ReadExpression(json["do"], path + ".do", statement.expression);
        }
        if (json.contains("set")) {
            statement.kind = Statement::Kind::Assign;
            const Runtime::Json& name = json["set"];
            // A name that is not a string is treated like an unknown one, so both end in the same
            // message.
            const auto global = name.is_string() ? _globals.find(name.get<std::string>()) : _globals.end();
            if (global == _globals.end())
                return Fail(path + ".set", "expected the name of a global");
            statement.index = global->second;
            // A missing "value" arrives as null, which ReadExpression refuses as it is not an
            // array.
            return ReadExpression(Member(json, "value"), path + ".value", statement.expression);
        }
        if (json.contains("divert")) {
            statement.kind = Statement::Kind::Divert;
            const Runtime::Json& target = json["divert"];
            // Leaves `index` at its default of -1, which marks the end; knot indices start at 0
            // and cannot collide with it.
            if (target.is_string() && target.get<std::string>() == "END")
                return true;
            const auto knot = target.is_string() ? _knots.find(target.get<std::string>()) : _knots.end();
            if (knot == _knots.end())
                return Fail(path + ".divert", "expected a knot name or \"END\"");
            statement.index = knot->second;
            return true;
        }
        if (json.contains("choices"))
            return ReadChoices(json["choices"], path + ".choices", statement);
        if (json.contains("if")) {
            statement.kind = Statement::Kind::Condition;
            return ReadExpression(json["if"], path + ".if", statement.expression) &&
                   ReadOptionalBlock(json, "then", path, statement.then) &&
                   ReadOptionalBlock(json, "else", path, statement.otherwise);
        }
        return Fail(path, "expected one of \"line\", \"do\", \"set\", \"divert\", \"choices\", \"if\"");
    }

    // Fills the nodes in the order of the array. Bodies go through ReadBlock again, so choices can
    // nest inside choices.
    bool ReadChoices(const Runtime::Json& json, const std::string& path, Statement& statement) {
        statement.kind = Statement::Kind::Choices;
        if (!json.is_array() || json.empty())
            return Fail(path, "expected a non-empty array of choices");
        statement.choices.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            const Runtime::Json& choice = json[i];
            ChoiceNode& node = statement.choices[i];
            if (!choice.is_object())
                return Fail(at, "expected a choice object");
            const Runtime::Json& sticky = Member(choice, "sticky");
            if (!sticky.is_null() && !sticky.is_boolean())
                return Fail(at + ".sticky", "expected true or false");
            node.sticky = sticky.is_boolean() && sticky.get<bool>();
            // Set by the presence of the key alone: "if": null is not taken as left out but fails
            // in ReadExpression. The flag tells a choice without a condition from one that has it.
            node.conditional = choice.contains("if");
            if (!ReadText(Member(choice, "text"), at + ".text", node.text) ||
                (node.conditional && !ReadExpression(choice["if"], at + ".if", node.condition)) ||
                !ReadOptionalBlock(choice, "body", at, node.body))
                return false;
        }
        return true;
    }

    bool ReadTags(const Runtime::Json& json, const std::string& path, std::vector<std::string>& tags) {
        if (json.is_null())
            return true;
        if (!json.is_array())
            return Fail(path, "expected an array of strings");
        for (const auto& tag : json) {
            if (!tag.is_string())
                return Fail(path, "expected an array of strings");
            tags.push_back(tag.get<std::string>());
        }
        return true;
    }

    // Calls itself for the two sides of a conditional part, so conditions may nest. A plain string
    // keeps the default kind Text, and an empty array is a valid, empty text.
    bool ReadText(const Runtime::Json& json, const std::string& path, Text& text) {
        if (!json.is_array())
            return Fail(path, "expected an array of text parts");
        text.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            const Runtime::Json& part = json[i];
            TextPart& out = text[i];
            if (part.is_string()) {
                out.text = part.get<std::string>();
            } else if (part.is_object() && part.contains("eval")) {
                out.kind = TextPart::Kind::Evaluate;
                if (!ReadExpression(part["eval"], at + ".eval", out.expression))
                    return false;
            } else if (part.is_object() && part.contains("if")) {
                out.kind = TextPart::Kind::Condition;
                const Runtime::Json& then = Member(part, "then");
                const Runtime::Json& otherwise = Member(part, "else");
                if (!ReadExpression(part["if"], at + ".if", out.expression) ||
                    (!then.is_null() && !ReadText(then, at + ".then", out.then)) ||
                    (!otherwise.is_null() && !ReadText(otherwise, at + ".else", out.otherwise)))
                    return false;
            } else {
                return Fail(at, "expected a string, {\"eval\": ...} or {\"if\": ...}");
            }
        }
        return true;
    }

    // Checks an expression by running it on a stack of which only the height is kept. Value types
    // are not checked here, so subtracting a string passes and is met only while playing.
    bool ReadExpression(const Runtime::Json& json, const std::string& path, Expression& expression) {
        if (!json.is_array() || json.empty())
            return Fail(path, "expected a non-empty array of operations");
        expression.resize(json.size());
        int depth = 0;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            const Runtime::Json& step = json[i];
            Op& op = expression[i];
            int operands = 0;
            // Literals come first. An integer out of range also fails this test, matches none of
            // the object forms below and ends in the last branch.
            if (ReadLiteral(step, op.value)) {
                op.code = Op::Code::Push;
            } else if (step.is_object() && step.contains("var")) {
                const Runtime::Json& name = step["var"];
                const auto global = name.is_string() ? _globals.find(name.get<std::string>()) : _globals.end();
                if (global == _globals.end())
                    return Fail(at, "expected the name of a global");
                op.code = Op::Code::Variable;
                op.index = global->second;
            } else if (step.is_object() && step.contains("op")) {
                const Runtime::Json& name = step["op"];
                const auto known = std::find_if(OpNames.begin(), OpNames.end(), [&](const OpName& entry) {
                    return name.is_string() && name.get<std::string>() == entry.name;
                });
                if (known == OpNames.end())
                    return Fail(at, "unknown operator");
                op.code = known->code;
                operands = known->operands;
            } else if (step.is_object() && step.contains("call")) {
                const Runtime::Json& name = step["call"];
                const auto external = name.is_string() ? _externals.find(name.get<std::string>()) : _externals.end();
                if (external == _externals.end())
                    return Fail(at, "expected the name of an external function");
                const Runtime::Json& arguments = Member(step, "args");
                const int declared = _program->externalArguments[external->second];
                // The count in the call has to equal the declared one, since it decides how many
                // values the call takes off the stack.
                if (!arguments.is_number_integer() || arguments.get<std::int64_t>() != declared)
                    return Fail(at, "expected \"args\": " + std::to_string(declared));
                op.code = Op::Code::Call;
                op.index = external->second;
                op.arguments = declared;
                operands = declared;
            } else {
                return Fail(at, "expected a value, {\"var\": ...}, {\"op\": ...} or {\"call\": ...}");
            }
            if (depth < operands)
                return Fail(at, "takes more values than the expression holds");
            // Each step takes its operands and leaves one result; a literal or variable takes
            // none. For [2, 3, {"op": "+"}] the depth goes 1, 2, then 2 - 2 + 1 = 1. With [2,
            // {"op": "+"}] the check above stops at the operator, as 1 is less than 2.
            depth = depth - operands + 1;
        }
        // Catches values nobody consumed: [2, 3] ends at depth 2.
        if (depth != 1)
            return Fail(path, "leaves " + std::to_string(depth) + " values instead of one");
        return true;
    }

    StoryProgram* _program = nullptr;
    // Name to index in the matching vectors of the program; needed only while reading.
    std::unordered_map<std::string, int> _globals, _externals, _knots;
    std::string _error;
};

} // namespace

// The program is returned only when the whole document was read; on a fault the partly filled one
// is dropped and the message tells where reading stopped.
Runtime::Result<StoryProgram, StoryStatus> ReadStoryProgram(std::string_view compiledJson) {
    Runtime::Json document;
    if (const auto parsed = Runtime::ParseJson(compiledJson, document); !parsed.Ok())
        return {StoryStatus::Malformed, "not JSON: " + parsed.message()};
    StoryProgram program;
    Reader reader;
    if (!reader.Read(document, program))
        return {StoryStatus::Malformed, reader.error()};
    return program;
}

} // namespace Engine::Narrative
