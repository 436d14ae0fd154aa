/*
 * Plays a compiled story by running it one stop ahead of the caller. Advance executes statements
 * from a stack of block positions until a line is pending, choices are on offer or the stack is
 * empty; Continue hands out the pending line and ChooseChoiceIndex enters a choice's body, and
 * both then advance again. The first query starts the script, so external functions have to be
 * bound before it. Because of the read-ahead, assignments and external calls that follow a line
 * have already run when the caller receives that line.
 */
#include "platform/narrative/Story.h"

#include "platform/narrative/StoryProgram.h"
#include "platform/runtime/Log.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace Engine::Narrative {
namespace {

// Statements run without producing a line before the story is taken for a loop and ended.
constexpr int StepLimit = 100000;

// Strips spaces and tabs only. For two spaces, "Hi" and a tab, first is 2 and last is 3, so
// substr(2, 2) gives "Hi"; a blank text gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string ToText(const Value& value) {
    switch (value.kind) {
    case Value::Kind::Int:
        return std::to_string(value.number);
    case Value::Kind::Bool:
        return value.number != 0 ? "true" : "false";
    case Value::Kind::String:
        return value.text;
    }
    return {};
}

// Any non-empty string is true, even "0" or "false"; an Int or Bool is true when its number is not
// 0.
bool Truthy(const Value& value) {
    return value.kind == Value::Kind::String ? !value.text.empty() : value.number != 0;
}

Value Int(int number) {
    return {Value::Kind::Int, number, {}};
}
Value Bool(bool truth) {
    return {Value::Kind::Bool, truth ? 1 : 0, {}};
}

void ScriptError(const std::string& what) {
    Runtime::Log::Error("Story: " + what);
}

} // namespace

// Frames, `offered` and `chosen` hold pointers into `program`, so it must not be replaced or
// altered once the story has started.
struct Story::State {
    // A position in a block: `next` is the index of the statement to run when control comes back
    // to this frame.
    struct Frame {
        const Block* block;
        std::size_t next;
    };
    struct Line {
        std::string text;
        std::vector<std::string> tags;
    };
    using External = std::variant<SetFunction, GetFunction>;

    StoryProgram program;
    std::vector<Value> globals;
    std::unordered_map<std::string, External> externals;
    bool started = false;
    // Innermost block last. An empty stack after the start means there is nothing left to run.
    std::vector<Frame> stack;
    // The line read ahead but not yet handed out; while it is set, no choices are on offer.
    std::optional<Line> pending;
    // Tags of the line last handed out, not of the pending one.
    std::vector<std::string> tags;
    std::vector<Choice> choices;
    // Runs parallel to `choices`: offered[i] is the node behind choices[i].
    std::vector<const ChoiceNode*> offered;
    // Nodes picked so far, by address. Entries stay for the story's whole life, which is what
    // makes a non-sticky choice usable once.
    std::unordered_set<const ChoiceNode*> chosen;

    void Start() {
        if (started)
            return;
        started = true;
        stack.push_back({&program.root, 0});
        Advance();
    }

    // Runs the script up to the next line (kept as pending) or the next choices that can be offered, or its end.
    void Advance() {
        // Cleared before anything runs, so a story that ends here leaves neither a line nor
        // choices.
        pending.reset();
        choices.clear();
        offered.clear();
        // The count starts anew with each call, and popping a finished block uses up a step too.
        for (int steps = 0; !stack.empty(); ++steps) {
            if (steps == StepLimit) {
                ScriptError("ran " + std::to_string(StepLimit) +
                            " statements without a line (a divert loop?); the "
                            "story ends");
                stack.clear();
                return;
            }
            Frame& frame = stack.back();
            // The block is done; the loop goes on with the enclosing frame, just after the
            // statement that opened this block.
            if (frame.next == frame.block->size()) {
                stack.pop_back();
                continue;
            }
            // Steps past the statement before running it, so a nested block returns to the one
            // after it. It also has to come first because the cases below may push to or clear the
            // stack, after which `frame` is no longer valid; `statement` lives in the program and
            // stays usable.
            const Statement& statement = (*frame.block)[frame.next++];
            switch (statement.kind) {
            case Statement::Kind::Line:
                // A line that renders to nothing but blanks is passed over together with its tags,
                // for example when its only content is a condition that did not hold.
                if (std::string text = Trimmed(Render(statement.text)); !text.empty()) {
                    pending = Line{std::move(text), statement.tags};
                    return;
                }
                break;
            case Statement::Kind::Evaluate:
                Evaluate(statement.expression);
                break;
            case Statement::Kind::Assign:
                globals[statement.index] = Evaluate(statement.expression);
                break;
            case Statement::Kind::Divert:
                // Drops every enclosing block, so a divert never returns to where it was made. A
                // negative index leaves the stack empty and ends the story.
                stack.clear();
                if (statement.index >= 0)
                    stack.push_back({&program.knots[statement.index], 0});
                break;
            case Statement::Kind::Condition: {
                const Block& branch = Truthy(Evaluate(statement.expression)) ? statement.then : statement.otherwise;
                // A branch without statements needs no special case: its frame is popped on the
                // next step.
                stack.push_back({&branch, 0});
                break;
            }
            // On return the current frame stays on the stack, already past this statement, so the
            // flow continues there once the chosen body is finished.
            case Statement::Kind::Choices:
                // Nothing to offer: the flow joins after the choices at once.
                if (Offer(statement.choices))
                    return;
                break;
            }
        }
    }

    bool Offer(const std::vector<ChoiceNode>& nodes) {
        for (const ChoiceNode& node : nodes) {
            // Tested before the condition, so a used-up choice does not evaluate its condition or
            // call external functions through it.
            if (!node.sticky && chosen.contains(&node))
                continue;
            if (node.conditional && !Truthy(Evaluate(node.condition)))
                continue;
            // The index counts offered choices, not nodes: if the first of three nodes is used up,
            // the second gets index 0 and the third gets 1.
            choices.push_back({Trimmed(Render(node.text)), static_cast<int>(choices.size())});
            offered.push_back(&node);
        }
        return !offered.empty();
    }

    // Only the branch taken is evaluated, so external calls in the other do not happen. Blanks are
    // kept here; callers trim the finished text.
    std::string Render(const Text& text) {
        std::string out;
        for (const TextPart& part : text) {
            switch (part.kind) {
            case TextPart::Kind::Text:
                out += part.text;
                break;
            case TextPart::Kind::Evaluate:
                out += ToText(Evaluate(part.expression));
                break;
            case TextPart::Kind::Condition:
                out += Render(Truthy(Evaluate(part.expression)) ? part.then : part.otherwise);
                break;
            }
        }
        return out;
    }

    // The expression's value; a fault (a string in arithmetic, an overflow, an unbound function) is logged and
    // gives 0 in its place.
    Value Evaluate(const Expression& expression) {
        // The operations are in postfix order and work on this stack. 2 + 3 * 4 pushes 2, 3 and 4,
        // multiplies to leave 2 and 12, then adds to leave 14. An expression must supply the
        // operands each operation takes and end with its result on top.
        std::vector<Value> values;
        for (const Op& op : expression) {
            switch (op.code) {
            case Op::Code::Push:
                values.push_back(op.value);
                break;
            case Op::Code::Variable:
                values.push_back(globals[op.index]);
                break;
            case Op::Code::Negate:
                // Computed as 0 - x to share the string and overflow checks; negating -2147483648
                // overflows an int of 32 bits and gives 0.
                values.back() = Arithmetic(Op::Code::Subtract, Int(0), values.back());
                break;
            case Op::Code::Not:
                values.back() = Bool(!Truthy(values.back()));
                break;
            case Op::Code::Call: {
                // The arguments are the topmost values, already in call order. They are copied out
                // before the stack shrinks.
                std::vector<Value> arguments(values.end() - op.arguments, values.end());
                values.resize(values.size() - op.arguments);
                values.push_back(Call(program.externalNames[op.index], arguments));
                break;
            }
            default: {
                // The right operand was pushed last, so it comes off first; the result then takes
                // the left one's place.
                Value right = std::move(values.back());
                values.pop_back();
                values.back() = Binary(op.code, values.back(), right);
                break;
            }
            }
        }
        return values.back();
    }

    // Both operands are evaluated by now, so And and Or do not short-circuit: an external call on
    // the right runs even when the left side decides the result.
    static Value Binary(Op::Code code, const Value& left, const Value& right) {
        const bool texts = left.kind == Value::Kind::String || right.kind == Value::Kind::String;
        switch (code) {
        case Op::Code::And:
            return Bool(Truthy(left) && Truthy(right));
        case Op::Code::Or:
            return Bool(Truthy(left) || Truthy(right));
        case Op::Code::Equal:
        case Op::Code::NotEqual: {
            // A string never equals a number or a truth value, and comparing them is no error. Int
            // and Bool compare by number, so true == 1 holds.
            const bool equal = texts ? left.kind == right.kind && left.text == right.text : left.number == right.number;
            // For NotEqual the inner comparison is false, which inverts the result.
            return Bool(equal == (code == Op::Code::Equal));
        }
        case Op::Code::Less:
        case Op::Code::Greater:
        case Op::Code::LessEqual:
        case Op::Code::GreaterEqual:
            if (texts) {
                ScriptError("a comparison of a string gives false");
                return Bool(false);
            }
            return Bool(code == Op::Code::Less        ? left.number < right.number
                        : code == Op::Code::Greater   ? left.number > right.number
                        : code == Op::Code::LessEqual ? left.number <= right.number
                                                      : left.number >= right.number);
        default:
            return Arithmetic(code, left, right);
        }
    }

    // Truth values count as 0 and 1, so true + true gives 2. A code other than Add or Subtract is
    // treated as multiplication.
    static Value Arithmetic(Op::Code code, const Value& left, const Value& right) {
        if (left.kind == Value::Kind::String || right.kind == Value::Kind::String) {
            ScriptError("arithmetic on a string gives 0");
            return Int(0);
        }
        int result = 0;
        // The builtins report overflow instead of causing it, since overflow in plain signed
        // arithmetic is undefined in C++.
        const bool overflow = code == Op::Code::Add        ? __builtin_add_overflow(left.number, right.number, &result)
                              : code == Op::Code::Subtract ? __builtin_sub_overflow(left.number, right.number, &result)
                                                           : __builtin_mul_overflow(left.number, right.number, &result);
        if (overflow) {
            ScriptError("an integer overflow gives 0");
            return Int(0);
        }
        return Int(result);
    }

    // Always yields an Int, so an expression gets a value even when the call is refused. Argument
    // count and kinds are checked before the bound function runs.
    Value Call(const std::string& name, const std::vector<Value>& arguments) {
        const auto bound = externals.find(name);
        if (bound == externals.end()) {
            ScriptError("the external function '" + name + "' is not bound; the call gives 0");
            return Int(0);
        }
        if (const auto* set = std::get_if<SetFunction>(&bound->second)) {
            // A truth value is accepted as the second argument and reaches the function as 0 or 1.
            if (arguments.size() != 2 || arguments[0].kind != Value::Kind::String ||
                arguments[1].kind == Value::Kind::String) {
                ScriptError("'" + name + "' takes a string and a number; the call is skipped");
                return Int(0);
            }
            (*set)(arguments[0].text, arguments[1].number);
            return Int(0);
        }
        if (arguments.size() != 1 || arguments[0].kind != Value::Kind::String) {
            ScriptError("'" + name + "' takes a string; the call gives 0");
            return Int(0);
        }
        // The variant has two alternatives and the other was handled above, so this get cannot
        // throw.
        return Int(std::get<GetFunction>(bound->second)(arguments[0].text));
    }
};

Story::Story(std::unique_ptr<State> state)
    : _state(std::move(state)) {}

// Defined here because unique_ptr needs the complete State type to delete it.
Story::~Story() = default;

// Parses and sets the globals to their initial values but runs no statement, which leaves the
// caller room to bind functions. A parse failure keeps its status code.
Runtime::Result<std::unique_ptr<Story>, StoryStatus> Story::Load(std::string_view compiledJson) {
    auto program = ReadStoryProgram(compiledJson);
    if (!program.Ok())
        return {program.code(), "Story: " + program.message()};
    auto state = std::make_unique<State>();
    state->program = std::move(program).value();
    state->globals = state->program.globalValues;
    return std::unique_ptr<Story>(new Story(std::move(state)));
}

// Both overloads write to the same map, so binding a name again replaces the earlier function even
// if it was of the other kind.
void Story::BindExternalFunction(const std::string& name, SetFunction fn) {
    _state->externals.insert_or_assign(name, State::External(std::move(fn)));
}

void Story::BindExternalFunction(const std::string& name, GetFunction fn) {
    _state->externals.insert_or_assign(name, State::External(std::move(fn)));
}

// Although const, the first call starts the script and may run external functions.
bool Story::canContinue() const {
    _state->Start();
    return _state->pending.has_value();
}

std::string Story::Continue() {
    _state->Start();
    if (!_state->pending) {
        ScriptError("Continue while the story cannot continue gives no line");
        return {};
    }
    // The line is moved out first because Advance resets `pending`; its tags become current at the
    // same moment the line is handed out.
    State::Line line = std::move(*_state->pending);
    _state->tags = std::move(line.tags);
    _state->Advance();
    // The line break means a delivered line is never empty, unlike the result of a refused call.
    return line.text + "\n";
}

const std::vector<std::string>& Story::currentTags() const {
    return _state->tags;
}

// Empty while a line is still pending. The reference stays the same, but its contents change with
// the next Continue or accepted choice.
const std::vector<Choice>& Story::currentChoices() const {
    _state->Start();
    return _state->choices;
}

void Story::ChooseChoiceIndex(int index) {
    _state->Start();
    // `offered` is empty while lines remain to be read, so choosing too early is refused here as
    // well.
    if (index < 0 || index >= static_cast<int>(_state->offered.size())) {
        ScriptError("choice " + std::to_string(index) + " is out of range (" + std::to_string(_state->offered.size()) +
                    " offered); ignored");
        return;
    }
    // Taken before Advance, which clears `offered`; the node itself belongs to the program and
    // stays valid.
    const ChoiceNode* node = _state->offered[index];
    _state->chosen.insert(node);
    _state->tags.clear();
    // Placed on top of the frame that offered the choices, so the body runs first and the flow
    // then joins after them.
    _state->stack.push_back({&node->body, 0});
    _state->Advance();
}

} // namespace Engine::Narrative
