/*
 * Compiles story source into the JSON text that Engine::Narrative::Story loads. Compile first
 * records the VAR, EXTERNAL and "==" declarations and sorts the remaining lines by knot. It then
 * classifies each knot's lines into a flat list of items, which Sequence and Choices fold into
 * nested blocks and choices through one shared index. Divert targets are collected on the way and
 * checked last. A broken rule is thrown as SourceError from any depth, and CompileStory turns it
 * into an Invalid result.
 */
#include "tools/narrative/StoryCompiler.h"

#include "platform/narrative/Story.h"
#include "platform/narrative/StoryProgram.h"
#include "platform/runtime/Json.h"
#include "tools/narrative/ExpressionParser.h"
#include "tools/narrative/SourceCursor.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Narrative {
namespace {

using Runtime::Json;
using namespace Detail;


// An inline "{...}" part counts as text whatever it may evaluate to, while a string counts only if
// it holds more than spaces and tabs. An empty list has no text.
bool HasText(const Json& text) {
    for (const Json& part : text)
        if (!part.is_string() || !Trim(part.get<std::string>()).empty())
            return true;
    return false;
}

// Adds the parts one by one, because push_back of the whole list would nest it as a single
// element.
void Append(Json& list, const Json& more) {
    for (const Json& part : more)
        list.push_back(part);
}

// Two texts joined where "[...]" was taken out: one space where both sides had one.
void Join(Json& text, Json more) {
    if (!text.empty() && !more.empty() && text.back().is_string() && more.front().is_string()) {
        std::string& left = text.back().get_ref<std::string&>();
        std::string right = more.front().get<std::string>();
        // For "Go [now] home", left is "Go " and right is " home", which becomes "home". A right
        // side of nothing but spaces becomes empty, since erase then gets npos as its count. The
        // two strings stay separate parts.
        if (!left.empty() && IsSpace(left.back()))
            right.erase(0, right.find_first_not_of(" \t"));
        more.front() = right;
    }
    Append(text, more);
}

// One content line, classified.
struct Item {
    // Open, Else and Close are the three lines that shape a condition block: "{ condition:", "-
    // else:" and "}".
    enum class Kind { Statements, Choice, Gather, Open, Else, Close };
    Kind kind = Kind::Statements;
    int line = 0;
    // The number of marks on a choice or gather, so at least 1 for those; 0 for the other kinds.
    int depth = 0;
    Json statements = Json::array(); // Statements and Gather; for a choice, the start of its body
    Json choice;                     // Choice: text, sticky, if
    Json condition;                  // Open
};

// One object compiles one source: declarations and diverts build up in its members and are not
// cleared between calls.
class Compiler {
public:
    std::string Compile(std::string_view source) {
        // A UTF-8 byte order mark would otherwise stick to the first line and hide a VAR or "=="
        // there.
        if (source.starts_with("\xEF\xBB\xBF"))
            source.remove_prefix(3);
        std::vector<std::pair<int, std::string_view>> lines;
        for (int number = 1; !source.empty(); ++number) {
            const auto end = source.find('\n');
            std::string_view line = source.substr(0, end);
            // Trim removes only spaces and tabs, so the '\r' of a CRLF ending has to go first.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            lines.emplace_back(number, Trim(line));
            // The last line may lack its '\n'; then the whole rest is removed and the loop ends.
            source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        }

        // Declarations first: globals, functions and knots may be used above the line that declares them.
        Json globals = Json::object(), externals = Json::object();
        std::vector<std::string> knotOrder;
        // content[0] takes the lines above the first knot and content[i + 1] those of
        // knotOrder[i], so the two lists must grow together.
        std::vector<std::vector<std::pair<int, std::string_view>>> content(1);
        for (const auto& [number, text] : lines) {
            // A comment takes a whole line; "//" further along a line is ordinary text.
            if (text.empty() || text.starts_with("//"))
                continue;
            Cursor c(text, number);
            if (c.TakeKeyword("VAR")) {
                Variable(c, globals);
            } else if (c.TakeKeyword("EXTERNAL")) {
                External(c, externals);
            } else if (text.starts_with("==")) {
                knotOrder.push_back(Knot(text, number));
                content.emplace_back();
            } else {
                content.back().emplace_back(number, text);
            }
        }

        Json document = Json::object();
        document["narrative"] = Engine::Narrative::StoryFormatVersion;
        document["globals"] = std::move(globals);
        document["externals"] = std::move(externals);
        // The declarations must be complete by now, because Flow parses expressions that look
        // names up in them. Flow also fills _diverts.
        document["root"] = Flow(content[0]);
        Json knots = Json::object();
        for (std::size_t i = 0; i < knotOrder.size(); ++i)
            knots[knotOrder[i]] = Flow(content[i + 1]);
        document["knots"] = std::move(knots);
        // Runs after the root and the knots have been through Flow, when _diverts is complete. An
        // error inside a line is therefore reported before an unknown target, even one further up.
        for (const auto& [target, line] : _diverts)
            if (target != "END" && !_declarations.knots.contains(target))
                throw SourceError{line, "no knot named '" + target + "'"};
        return Runtime::DumpJson(document) + "\n";
    }

private:
    void Variable(Cursor& c, Json& globals) {
        c.SkipSpaces();
        const auto name = c.TakeIdentifier();
        if (!name)
            c.Fail("expected a variable name after VAR");
        if (const auto first = _declarations.globals.find(*name); first != _declarations.globals.end())
            c.Fail("the variable '" + *name + "' is declared again (first on line " + std::to_string(first->second) +
                   ")");
        c.Expect('=', "expected '=' after the variable name");
        c.SkipSpaces();
        Json ops = ParseExpression(c, _declarations);
        // The parser accepts a full expression and this keeps only a single literal. "-5" is one
        // plain value, "2 + 3" is three operations, and a variable or call comes out as an object.
        if (ops.size() != 1 || ops[0].is_object())
            c.Fail("a variable starts as a number, true, false or a string");
        c.ExpectEnd("expected the end of the line after the value");
        _declarations.globals.emplace(*name, c.line());
        globals[*name] = ops[0];
    }

    void External(Cursor& c, Json& externals) {
        c.SkipSpaces();
        const auto name = c.TakeIdentifier();
        if (!name)
            c.Fail("expected a function name after EXTERNAL");
        if (_declarations.externals.contains(*name))
            c.Fail("the function '" + *name + "' is declared again");
        c.Expect('(', "expected '(' after the function name");
        int count = 0;
        c.SkipSpaces();
        if (c.Peek() != ')') {
            do {
                c.SkipSpaces();
                if (!c.TakeIdentifier())
                    c.Fail("expected a parameter name");
                // Parameter names are checked for their form and then dropped. "EXTERNAL
                // give(item, amount)" stores 2, the number that calls of give are compared with.
                ++count;
                c.SkipSpaces();
            } while (c.Peek() == ',' && (c.Skip(), true));
        }
        c.Expect(')', "expected ',' or ')' after a parameter");
        c.ExpectEnd("expected the end of the line after the parameters");
        _declarations.externals.emplace(*name, count);
        externals[*name] = count;
    }

    std::string Knot(std::string_view text, int line) {
        // The number of '=' signs doesn't matter: "=== hall ==" and "== hall" both name hall. A
        // line of nothing but '=' leaves no name and fails below.
        while (text.starts_with('='))
            text.remove_prefix(1);
        while (text.ends_with('='))
            text.remove_suffix(1);
        text = Trim(text);
        Cursor c(text, line);
        const auto name = c.TakeIdentifier();
        if (!name || !c.End())
            c.Fail("a knot's name is one word of letters, digits and '_'");
        if (*name == "END")
            c.Fail("END is where the story ends; it can't be a knot's name");
        if (const auto first = _declarations.knots.find(*name); first != _declarations.knots.end())
            c.Fail("the knot '" + *name + "' is declared again (first on line " + std::to_string(first->second) + ")");
        _declarations.knots.emplace(*name, line);
        return *name;
    }

    Json Flow(const std::vector<std::pair<int, std::string_view>>& lines) {
        std::vector<Item> items;
        items.reserve(lines.size());
        for (const auto& [number, text] : lines)
            items.push_back(Classify(text, number));
        std::size_t at = 0;
        // At level 0 without a block, Sequence returns only at the end of the items: choices and
        // gathers have a depth of at least 1, and a stray else or close throws. No line is left
        // over.
        Json block = Sequence(items, at, 0, nullptr);
        return block;
    }

    // Statements until the end of the items, a choice or gather of this level or above, or the end or else of the
    // condition block it is inside of (`block`, the block's opening item).
    Json Sequence(const std::vector<Item>& items, std::size_t& at, int level, const Item* block) {
        // Blocks and choice levels recurse here; the compiled form can't hold this many anyway.
        struct Depth {
            int& depth;
            // Lowers the count on each way out, by return or by exception.
            ~Depth() { --depth; }
        } depth{++_nesting};
        // The limit is 64 calls open at once, Flow's own included. At the end of the items nothing
        // can nest further, and there is no items[at] to take a line number from.
        if (_nesting > 2 * MaxNesting && at < items.size())
            throw SourceError{items[at].line, "blocks and choices are nested too deeply"};
        Json statements = Json::array();
        while (at < items.size()) {
            const Item& item = items[at];
            switch (item.kind) {
            case Item::Kind::Statements:
                Append(statements, item.statements);
                ++at;
                break;
            case Item::Kind::Open: {
                ++at;
                // The block keeps the level it was opened at, and &item tells the inner call that
                // it may end at "- else:" or "}".
                Json condition = {{"if", item.condition}, {"then", Sequence(items, at, level, &item)}};
                if (at < items.size() && items[at].kind == Item::Kind::Else) {
                    ++at;
                    condition["else"] = Sequence(items, at, level, &item);
                }
                // The inner call also stops at the end of the items and at a choice or gather that
                // belongs to an outer level; neither closes the block. A second "- else:" is
                // refused here too.
                if (at == items.size() || items[at].kind != Item::Kind::Close)
                    throw SourceError{item.line, "the condition block is not closed with '}' before " +
                                                     (at == items.size() ? std::string("the end of its knot")
                                                                         : "line " + std::to_string(items[at].line))};
                ++at;
                statements.push_back(std::move(condition));
                break;
            }
            case Item::Kind::Else:
            case Item::Kind::Close:
                // The item is left unread. Calls for choice bodies inside the block return on it
                // in turn, until the Open case that owns the block consumes it.
                if (block)
                    return statements;
                throw SourceError{item.line, item.kind == Item::Kind::Else ? "'- else:' outside a condition block"
                                                                           : "'}' closes no condition block"};
            case Item::Kind::Choice:
            case Item::Kind::Gather:
                // The item belongs to a caller. With "* A", "** B" and "- C", the body of B
                // returns on C because 1 <= 2, the body of A because 1 <= 1, and level 0 then
                // takes C as the gather of A.
                if (item.depth <= level)
                    return statements;
                // Depth grows by one level at a time, so "**" with no "*" choice open around it is
                // refused.
                if (item.depth > level + 1)
                    throw SourceError{item.line, "too many marks: at most " + std::to_string(level + 1) + " here"};
                if (item.kind == Item::Kind::Choice)
                    statements.push_back(Choices(items, at, item.depth, block));
                // The gather of these choices (or a join point of its own): the flow goes on here.
                if (at < items.size() && items[at].kind == Item::Kind::Gather && items[at].depth == item.depth) {
                    // Only the gather's own line is added here; the lines below it are read by the
                    // next rounds of the loop, at this same level.
                    Append(statements, items[at].statements);
                    ++at;
                }
                break;
            }
        }
        return statements;
    }

    Json Choices(const std::vector<Item>& items, std::size_t& at, int depth, const Item* block) {
        Json choices = Json::array();
        while (at < items.size() && items[at].kind == Item::Kind::Choice && items[at].depth == depth) {
            const Item& item = items[at++];
            Json choice = item.choice;
            Json body = item.statements;
            // The text and divert from the choice's own line come first, then the lines below it.
            // Passing depth as the level makes the next choice with the same marks end this body.
            Append(body, Sequence(items, at, depth, block));
            choice["body"] = std::move(body);
            choices.push_back(std::move(choice));
        }
        return {{"choices", std::move(choices)}};
    }

    Item Classify(std::string_view text, int number) {
        Cursor c(text, number);
        Item item;
        item.line = number;
        // Spaces between marks are allowed: "* * text" and "** text" both have depth 2.
        if (c.Peek() == '*' || c.Peek() == '+') {
            const char mark = c.Peek();
            while (c.Peek() == '*' || c.Peek() == '+') {
                if (c.Peek() != mark)
                    c.Fail("a choice's marks are all '*' or all '+'");
                ++item.depth;
                c.Skip();
                c.SkipSpaces();
            }
            item.kind = Item::Kind::Choice;
            ChoiceLine(c, mark == '+', item);
        } else if (c.StartsWith("->")) {
            // Tested before the '-' case, which would take the arrow for a gather.
            c.Skip(2);
            Divert(c, item.statements);
            c.ExpectEnd("expected the end of the line after the divert");
        } else if (c.Peek() == '-') {
            // Looks ahead on a copy, so that c still stands on the first '-' if the line is a
            // gather. "- elsewhere" is a gather, but the word "else" followed by anything other
            // than ':' is an error.
            Cursor probe = c;
            probe.Skip();
            probe.SkipSpaces();
            if (probe.TakeKeyword("else")) {
                probe.Expect(':', "expected ':' after '- else'");
                probe.ExpectEnd("'- else:' stands on a line of its own");
                item.kind = Item::Kind::Else;
                return item;
            }
            item.kind = Item::Kind::Gather;
            // "- -> hall" is a gather of depth 1 that holds a divert. Without the "->" test the
            // arrow's dash would count as a second mark.
            while (c.Peek() == '-' && !c.StartsWith("->")) {
                ++item.depth;
                c.Skip();
                c.SkipSpaces();
            }
            if (c.Peek() == '~') {
                c.Skip();
                Statement(c, item.statements);
            } else {
                Line(c, item.statements);
            }
        } else if (c.Peek() == '~') {
            c.Skip();
            Statement(c, item.statements);
        } else if (text == "}") {
            item.kind = Item::Kind::Close;
        } else if (auto condition = BlockOpening(text, number)) {
            item.kind = Item::Kind::Open;
            item.condition = std::move(*condition);
        } else {
            Line(c, item.statements);
        }
        return item;
    }

    // "{ condition:" with nothing after the colon opens a block; anything else starting with '{' is a line.
    std::optional<Json> BlockOpening(std::string_view text, int number) {
        if (!text.starts_with('{'))
            return std::nullopt;
        Cursor c(text, number);
        c.Skip();
        try {
            // Parsing on trial leaves no trace, because ParseExpression only reads the
            // declarations. "{ x > 2:" opens a block, while "{x > 2: yes | no}" has text after the
            // colon and stays a line.
            Json condition = ParseExpression(c, _declarations);
            c.SkipSpaces();
            if (c.Peek() != ':')
                return std::nullopt;
            c.Skip();
            c.SkipSpaces();
            if (!c.End())
                return std::nullopt;
            return condition;
        } catch (const SourceError&) {
            // The error is not lost: Classify hands the text to Line, where Inline parses the same
            // expression again and throws.
            return std::nullopt;
        }
    }

    void ChoiceLine(Cursor& c, bool sticky, Item& item) {
        std::optional<Json> condition;
        // Braces at the start of a choice are conditions, so its text can't begin with an inline
        // "{...}". Several must all hold: "{a} {b}" gives a, b, and.
        while (c.Peek() == '{') {
            c.Skip();
            Json ops = ParseExpression(c, _declarations);
            c.Expect('}', "expected '}' after the choice's condition");
            c.SkipSpaces();
            if (condition) {
                Append(*condition, ops);
                condition->push_back({{"op", "and"}});
            } else {
                condition = std::move(ops);
            }
        }
        // "Go [now] home" shows "Go now" in the list and starts the choice's body with "Go home".
        // Without brackets the two texts are the same.
        Json shown = Text(c, "[#", 0);
        Json played = shown;
        if (c.Peek() == '[') {
            c.Skip();
            Join(shown, Text(c, "]#", 0));
            if (c.Peek() != ']')
                c.Fail("the '[' is not closed with ']'");
            c.Skip();
            Join(played, Text(c, "#", 0));
        }
        // This refuses a choice such as "* -> hall", which has a target but nothing to show.
        if (!HasText(shown))
            c.Fail("a choice needs text to show");
        item.choice = {{"text", std::move(shown)}};
        if (sticky)
            item.choice["sticky"] = true;
        if (condition)
            item.choice["if"] = std::move(*condition);
        Tail(c, std::move(played), item.statements);
    }

    void Line(Cursor& c, Json& statements) { Tail(c, Text(c, "#", 0), statements); }

    // After a line's text: "-> target" and "#tags", in this order, each when present.
    void Tail(Cursor& c, Json text, Json& statements) {
        std::optional<Json> divert;
        if (c.StartsWith("->")) {
            c.Skip(2);
            // Divert appends to an array, so it gets one of its own; the result is held back until
            // the line's text has been added ahead of it.
            Json parsed = Json::array();
            Divert(c, parsed);
            divert = std::move(parsed[0]);
            c.SkipSpaces();
        }
        std::vector<std::string> tags;
        if (c.Peek() == '#') {
            std::string_view rest = c.Rest();
            while (!rest.empty()) {
                // rest begins with '#' on each round. "# calm # slow" gives "calm" and "slow", and
                // an empty tag is dropped. Nothing else is read here, so a "->" after the first
                // '#' is part of a tag.
                rest.remove_prefix(1); // #
                const auto next = rest.find('#');
                if (const auto tag = Trim(rest.substr(0, next)); !tag.empty())
                    tags.emplace_back(tag);
                rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
            }
        } else if (!c.End()) {
            c.Fail("expected '#' tags or the end of the line after the divert");
        }
        // In "* [Leave] -> hall" the played text is a lone space, so no line is written and the
        // body starts with the divert.
        if (HasText(text)) {
            if (text.back().is_string()) {
                std::string& last = text.back().get_ref<std::string&>();
                // If the part holds only spaces, find_last_not_of gives npos, and npos + 1 is 0,
                // so the whole part is erased.
                last.erase(last.find_last_not_of(" \t") + 1);
            }
            Json line = {{"line", std::move(text)}};
            if (!tags.empty())
                line["tags"] = tags;
            statements.push_back(std::move(line));
        } else if (!tags.empty()) {
            c.Fail("tags need a line of text to go with");
        }
        if (divert)
            statements.push_back(std::move(*divert));
    }

    void Divert(Cursor& c, Json& statements) {
        c.SkipSpaces();
        const auto target = c.TakeIdentifier();
        if (!target)
            c.Fail("expected a knot name or END after '->'");
        // Only noted here with its line; Compile checks the target once the flows are done.
        _diverts.emplace_back(*target, c.line());
        statements.push_back({{"divert", *target}});
    }

    void Statement(Cursor& c, Json& statements) {
        c.SkipSpaces();
        // An assignment is tried on a copy, so that c is still at the start of the expression if
        // the line is a call.
        Cursor probe = c;
        if (const auto name = probe.TakeIdentifier()) {
            probe.SkipSpaces();
            // The look at the next character keeps "x == 1" from being read as an assignment; it
            // goes on to the call check and fails there.
            if (probe.Peek() == '=' && probe.PeekAt(1) != '=') {
                if (!_declarations.globals.contains(*name))
                    c.Fail("unknown variable '" + *name + "' (declare it with VAR)");
                probe.Skip();
                Json value = ParseExpression(probe, _declarations);
                probe.ExpectEnd("expected the end of the line after the value");
                statements.push_back({{"set", *name}, {"value", std::move(value)}});
                return;
            }
        }
        Json ops = ParseExpression(c, _declarations);
        c.ExpectEnd("expected the end of the line after the expression");
        // In postfix order the outermost operation is last. "f(1)" ends in its call and passes,
        // while "f(1) + 2" ends in "+" and is refused.
        if (!ops.back().is_object() || !ops.back().contains("call"))
            c.Fail("a '~' line assigns a variable or calls a function");
        statements.push_back({{"do", std::move(ops)}});
    }

    // Text parts up to one of `stops` or the end of the line; "->" ends the text too outside inline braces.
    Json Text(Cursor& c, std::string_view stops, int nesting) {
        if (nesting > MaxNesting)
            c.Fail("inline braces are nested too deeply");
        Json parts = Json::array();
        std::string plain;
        const auto flush = [&] {
            // Empty runs are not pushed, and the exchange leaves plain empty for the next run.
            if (!plain.empty())
                parts.push_back(std::exchange(plain, {}));
        };
        while (!c.End()) {
            const char ch = c.Peek();
            // Handled ahead of the other tests, so an escaped brace, bracket, '#' or '|' goes into
            // the text without its special meaning.
            if (ch == '\\') {
                c.Skip();
                if (c.End())
                    c.Fail("a backslash ends the line; write \\\\ for one");
                plain += c.Peek();
                c.Skip();
            } else if (stops.find(ch) != std::string_view::npos || (nesting == 0 && c.StartsWith("->"))) {
                // The stop is left unread for the caller to check. Because stops are tested before
                // braces, the '}' that ends a branch leaves here and only a stray one reaches the
                // error below.
                break;
            } else if (ch == '{') {
                flush();
                parts.push_back(Inline(c, nesting + 1));
            } else if (ch == '}') {
                c.Fail("'}' without its '{' (write \\} for the character)");
            } else {
                plain += ch;
                c.Skip();
            }
        }
        flush();
        return parts;
    }

    // "{expr}" or "{condition: text | text}" at the cursor.
    Json Inline(Cursor& c, int nesting) {
        c.Skip(); // {
        Json ops = ParseExpression(c, _declarations);
        c.SkipSpaces();
        if (c.Peek() == '}') {
            c.Skip();
            return {{"eval", std::move(ops)}};
        }
        if (c.Peek() != ':')
            c.Fail("expected '}' or ':' after the expression in braces");
        c.Skip();
        Json part = {{"if", std::move(ops)}, {"then", Branch(c, "|}", nesting)}};
        if (c.Peek() == '|') {
            c.Skip();
            // This branch stops only at '}', so a further '|' is plain text. Without a '|' the
            // part has no "else" at all.
            part["else"] = Branch(c, "}", nesting);
        }
        if (c.Peek() != '}')
            c.Fail("the '{' is not closed with '}'");
        c.Skip();
        return part;
    }

    // A branch's text without the spaces that set it off from ':' and '|'.
    Json Branch(Cursor& c, std::string_view stops, int nesting) {
        Json parts = Text(c, stops, nesting);
        if (!parts.empty() && parts.front().is_string()) {
            std::string first = parts.front().get<std::string>();
            first.erase(0, first.find_first_not_of(" \t"));
            parts.front() = first;
        }
        if (!parts.empty() && parts.back().is_string()) {
            std::string last = parts.back().get<std::string>();
            last.erase(last.find_last_not_of(" \t") + 1);
            parts.back() = last;
        }
        // A part that held only spaces is an empty string by now and is dropped: "{a: | no}" gives
        // an empty "then" and an "else" of "no".
        Json kept = Json::array();
        for (Json& part : parts)
            if (!part.is_string() || !part.get<std::string>().empty())
                kept.push_back(std::move(part));
        return kept;
    }

    // Filled by the first pass in Compile and only read after it.
    Declarations _declarations;
    // Target and source line of each divert, in the order they were parsed.
    std::vector<std::pair<std::string, int>> _diverts;
    // The number of Sequence calls now open; back at 0 after each Flow.
    int _nesting = 0;
};

} // namespace

// The file name is used only in messages, as in "intro.txt:7: no knot named 'hall'". A failed load
// has no source line to give, so that message has the name alone.
Runtime::Result<std::string, CompileStatus> CompileStory(std::string_view source, const std::string& file) {
    std::string compiled;
    try {
        compiled = Compiler().Compile(source);
    } catch (const SourceError& error) {
        return {CompileStatus::Invalid, file + ":" + std::to_string(error.line) + ": " + error.what};
    }
    // What the runtime can't load (nesting beyond what its reader takes) fails here rather than in the game.
    if (auto loaded = Engine::Narrative::Story::Load(compiled); !loaded.Ok())
        return {CompileStatus::Invalid, file + ": the compiled story does not load: " + loaded.message()};
    return compiled;
}

} // namespace Tools::Narrative
