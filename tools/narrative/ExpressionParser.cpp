/*
 * Turns one expression of the story language into a flat JSON array of postfix operations by
 * recursive descent. Each precedence level reads its operands through the next tighter one, from
 * Or down to Primary, and appends its operator after them, so "1 + 2 * 3" becomes 1, 2, 3, *, +.
 * Literals are pushed as plain JSON values; variables, calls and operators are pushed as objects.
 * The cursor belongs to the caller and is left where the expression stops, so the caller has to
 * check what follows.
 */
#include "tools/narrative/ExpressionParser.h"

#include "platform/runtime/Json.h"

#include <cstdint>
#include <limits>

namespace Tools::Narrative::Detail {
namespace {

using Runtime::Json;

// Expressions to postfix operations (see StoryProgram.h).
class ExpressionParser {
public:
    ExpressionParser(Cursor& cursor, const Declarations& declarations)
        : _c(cursor)
        , _declarations(declarations) {}

    Json Parse() {
        Json ops = Json::array();
        Or(ops);
        return ops;
    }

private:
    void Or(Json& ops) {
        And(ops);
        while (Keyword("or")) {
            And(ops);
            ops.push_back({{"op", "or"}});
        }
    }
    void And(Json& ops) {
        Comparison(ops);
        while (Keyword("and")) {
            Comparison(ops);
            ops.push_back({{"op", "and"}});
        }
    }
    void Comparison(Json& ops) {
        Additive(ops);
        // Looping here makes chains group from the left: "a < b < c" gives a, b, <, c, <.
        for (;;) {
            _c.SkipSpaces();
            std::string op;
            // The two-character operators come before their one-character prefixes. With "<" tried
            // first, "<=" would be read as "<" and leave a "=" that no value starts with.
            for (std::string_view candidate : {"==", "!=", "<=", ">=", "<", ">"})
                if (_c.StartsWith(candidate)) {
                    op = candidate;
                    break;
                }
            if (op.empty())
                return;
            _c.Skip(op.size());
            Additive(ops);
            ops.push_back({{"op", op}});
        }
    }
    void Additive(Json& ops) {
        Term(ops);
        for (;;) {
            _c.SkipSpaces();
            const char c = _c.Peek();
            // The '-' of "->" belongs to a divert, so it is left unread instead of being taken as
            // a minus.
            if ((c != '+' && c != '-') || _c.StartsWith("->"))
                return;
            _c.Skip();
            Term(ops);
            ops.push_back({{"op", std::string(1, c)}});
        }
    }
    void Term(Json& ops) {
        Unary(ops);
        for (;;) {
            _c.SkipSpaces();
            if (_c.Peek() != '*')
                return;
            _c.Skip();
            Unary(ops);
            ops.push_back({{"op", "*"}});
        }
    }
    void Unary(Json& ops) {
        Nested nested(*this);
        _c.SkipSpaces();
        if (_c.Peek() == '-' && !_c.StartsWith("->")) {
            _c.Skip();
            // The sign is folded in only when a digit follows it directly. "-5" is then a single
            // value, as a VAR line needs, and -2147483648 can be written. "- 5" takes the path
            // below and gives 5, neg.
            if (_c.Peek() >= '0' && _c.Peek() <= '9') {
                ops.push_back(-Digits());
                return;
            }
            Unary(ops);
            ops.push_back({{"op", "neg"}});
        } else if (_c.TakeKeyword("not")) {
            // The operand is a Unary, so "not" binds tighter than a comparison: "not a == b" gives
            // a, not, b, ==.
            Unary(ops);
            ops.push_back({{"op", "not"}});
        } else {
            Primary(ops);
        }
    }
    void Primary(Json& ops) {
        _c.SkipSpaces();
        const char c = _c.Peek();
        if (c >= '0' && c <= '9') {
            ops.push_back(Number());
        } else if (c == '"') {
            ops.push_back(String());
        } else if (c == '(') {
            _c.Skip();
            Or(ops);
            _c.Expect(')', "expected ')'");
        } else if (auto name = _c.TakeIdentifier()) {
            if (*name == "true" || *name == "false") {
                ops.push_back(*name == "true");
            } else if (_c.Peek() == '(') {
                // The '(' must follow the name without a space; in "f (1)" the f is looked up as a
                // variable.
                Call(*name, ops);
            } else {
                if (!_declarations.globals.contains(*name))
                    _c.Fail("unknown variable '" + *name + "' (declare it with VAR)");
                ops.push_back({{"var", *name}});
            }
        } else {
            _c.Fail(_c.End() ? "expected a value, found the end of the line"
                             : "expected a value, found \"" + std::string(_c.Rest()) + "\"");
        }
    }
    void Call(const std::string& name, Json& ops) {
        const auto declared = _declarations.externals.find(name);
        if (declared == _declarations.externals.end())
            _c.Fail("unknown function '" + name + "' (declare it with EXTERNAL)");
        _c.Skip(); // (
        int count = 0;
        _c.SkipSpaces();
        if (_c.Peek() != ')') {
            // Each argument leaves its operations in ops ahead of the call: "f(1, 2 + 3)" gives 1,
            // 2, 3, + and then the call with args 2. The loop condition also consumes the comma,
            // so "f(1,)" goes round again and fails for want of a value.
            do {
                Or(ops);
                ++count;
                _c.SkipSpaces();
            } while (_c.Peek() == ',' && (_c.Skip(), true));
        }
        _c.Expect(')', "expected ',' or ')' in the call of '" + name + "'");
        if (count != declared->second)
            _c.Fail("'" + name + "' takes " + std::to_string(declared->second) + " arguments, given " +
                    std::to_string(count));
        ops.push_back({{"call", name}, {"args", count}});
    }
    // Digits up to 2^31, which only a leading '-' makes an integer.
    std::int64_t Digits() {
        std::int64_t value = 0;
        while (_c.Peek() >= '0' && _c.Peek() <= '9') {
            value = value * 10 + (_c.Peek() - '0');
            // Tested after each digit, so value stays near 2^31 and a long run of digits can't
            // overflow the 64 bits.
            if (value > std::int64_t(std::numeric_limits<int>::max()) + 1)
                _c.Fail("the number is too large (integers are 32-bit)");
            _c.Skip();
        }
        return value;
    }
    std::int64_t Number() {
        const std::int64_t value = Digits();
        if (value > std::numeric_limits<int>::max())
            _c.Fail("the number is too large (integers are 32-bit)");
        return value;
    }
    std::string String() {
        _c.Skip(); // "
        std::string text;
        while (!_c.End() && _c.Peek() != '"') {
            if (_c.Peek() == '\\' && (_c.PeekAt(1) == '"' || _c.PeekAt(1) == '\\'))
                _c.Skip();
            text += _c.Peek();
            _c.Skip();
        }
        if (_c.End())
            _c.Fail("the string is not closed with '\"'");
        _c.Skip();
        return text;
    }
    bool Keyword(std::string_view word) {
        _c.SkipSpaces();
        return _c.TakeKeyword(word);
    }

    // Counts the recursion of Unary, which every nesting passes through.
    struct Nested {
        explicit Nested(ExpressionParser& parser)
            : _parser(parser) {
            // The outermost Unary counts as 1 and each parenthesis around a value adds 1, so 31
            // nested parentheses pass and 32 fail.
            if (++_parser._depth > MaxNesting)
                _parser._c.Fail("the expression is nested too deeply");
        }
        ~Nested() { --_parser._depth; }
        ExpressionParser& _parser;
    };

    Cursor& _c;
    const Declarations& _declarations;
    int _depth = 0;
};

} // namespace

Json ParseExpression(Cursor& cursor, const Declarations& declarations) {
    return ExpressionParser(cursor, declarations).Parse();
}

} // namespace Tools::Narrative::Detail
