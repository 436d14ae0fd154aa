#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the story compiler's parts share: the source line being read and the names the file declares.
namespace Tools::Narrative::Detail {

// Parentheses, unary operators and inline braces nested deeper than this are refused: the parser recurses on them.
constexpr int MaxNesting = 32;

// A rule of the language broken on a line; caught by CompileStory, never thrown out of it.
struct SourceError {
    int line;
    std::string what;
};

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// One source line being read.
class Cursor {
public:
    Cursor(std::string_view text, int line)
        : _text(text)
        , _line(line) {}

    bool End() const { return _at >= _text.size(); }
    char Peek() const { return End() ? '\0' : _text[_at]; }
    char PeekAt(std::size_t offset) const { return _at + offset < _text.size() ? _text[_at + offset] : '\0'; }
    bool StartsWith(std::string_view prefix) const { return _text.substr(_at).starts_with(prefix); }
    void Skip(std::size_t count = 1) { _at += count; }
    void SkipSpaces() {
        while (!End() && IsSpace(Peek()))
            ++_at;
    }
    std::string_view Rest() const { return _text.substr(_at); }
    int line() const { return _line; }

    // A word of its own, not the start of a longer name.
    bool TakeKeyword(std::string_view word) {
        if (!StartsWith(word) || IsIdentifierChar(PeekAt(word.size())))
            return false;
        _at += word.size();
        return true;
    }
    std::optional<std::string> TakeIdentifier() {
        if (!IsIdentifierStart(Peek()))
            return std::nullopt;
        const std::size_t start = _at;
        while (!End() && IsIdentifierChar(Peek()))
            ++_at;
        return std::string(_text.substr(start, _at - start));
    }
    void Expect(char c, const std::string& what) {
        SkipSpaces();
        if (Peek() != c)
            Fail(what);
        ++_at;
    }
    void ExpectEnd(const std::string& what) {
        SkipSpaces();
        if (!End())
            Fail(what + ", found \"" + std::string(Rest()) + "\"");
    }
    [[noreturn]] void Fail(const std::string& what) const { throw SourceError{_line, what}; }

private:
    std::string_view _text;
    std::size_t _at = 0;
    int _line;
};

struct Declarations {
    std::map<std::string, int> globals;   // name -> line
    std::map<std::string, int> externals; // name -> argument count
    std::map<std::string, int> knots;     // name -> line
};

} // namespace Tools::Narrative::Detail
