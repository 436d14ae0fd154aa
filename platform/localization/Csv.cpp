/*
 * Splits comma-separated text into records with a single forward pass over a view of the input.
 * Run reads record after record until the text ends or a fault is noted; each record is built
 * field by field, and the two field readers stop on the separator without consuming it. A
 * non-empty `_error` is the failure signal for the whole pass, and it makes Run drop the records
 * gathered so far.
 */
#include "platform/localization/Csv.h"

namespace Engine::Localization {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

class CsvParser {
public:
    explicit CsvParser(std::string_view text)
        : _text(text) {
        if (_text.starts_with(Bom))
            _text.remove_prefix(Bom.size());
    }

    Runtime::Result<std::vector<CsvRecord>> Run() {
        while (_error.empty() && _at < _text.size())
            ReadRecord();
        if (!_error.empty())
            return {Runtime::Failure::Failed, std::move(_error)};
        return std::move(_records);
    }

private:
    // The end of the text counts as a line end, so a last record needs no line break. A '\r'
    // without '\n' after it is ordinary text.
    bool AtLineEnd() const {
        return _at == _text.size() || _text[_at] == '\n' || _text.substr(_at).starts_with("\r\n");
    }

    void SkipLineEnd() {
        if (_at < _text.size())
            _at += _text[_at] == '\n' ? 1 : 2;
        ++_line;
    }

    void ReadRecord() {
        if (AtLineEnd()) { // blank line
            SkipLineEnd();
            return;
        }
        CsvRecord record{_line, {}};
        // A field is read after each comma even when nothing follows, so "a," gives two fields,
        // the second one empty.
        while (true) {
            std::string field;
            if (!ReadField(field))
                return;
            record.fields.push_back(std::move(field));
            if (AtLineEnd())
                break;
            ++_at; // the comma
        }
        SkipLineEnd();
        _records.push_back(std::move(record));
    }

    bool ReadField(std::string& field) {
        if (_at < _text.size() && _text[_at] == '"')
            return ReadQuoted(field);
        while (!AtLineEnd() && _text[_at] != ',')
            field += _text[_at++];
        return true;
    }

    bool ReadQuoted(std::string& field) {
        // Kept because `_line` moves on with each line break inside the field; an unclosed quote
        // is reported where it opened.
        const std::size_t startLine = _line;
        ++_at;
        while (true) {
            if (_at == _text.size())
                return Fail(startLine, "a quoted field is not closed");
            const char c = _text[_at++];
            if (c == '"') {
                // Two quotes in a row stand for one, so the field """" reads as a single quote
                // character.
                if (_at < _text.size() && _text[_at] == '"') {
                    field += '"';
                    ++_at;
                    continue;
                }
                // AtLineEnd goes first: it is true at the end of the text, where `_text[_at]` must
                // not be read.
                if (AtLineEnd() || _text[_at] == ',')
                    return true;
                return Fail(_line, "unexpected character after a quoted field");
            }
            if (c == '\n')
                ++_line;
            field += c;
        }
    }

    bool Fail(std::size_t line, std::string_view what) {
        _error = "line " + std::to_string(line) + ": " + std::string(what);
        return false;
    }

    std::string_view _text;
    std::size_t _at = 0;
    std::size_t _line = 1;
    std::vector<CsvRecord> _records;
    std::string _error; // the first fault; reading stops there
};

} // namespace

Runtime::Result<std::vector<CsvRecord>> ReadCsv(std::string_view text) {
    return CsvParser(text).Run();
}

} // namespace Engine::Localization
