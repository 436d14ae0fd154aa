#include "platform/runtime/Format.h"

#include "platform/runtime/Log.h"

#include <stdexcept>
#include <vector>

namespace Runtime::FormatDetail {
namespace {

constexpr long MaxNumber = 1'000'000; // the largest index accepted

[[noreturn]] void Malformed(std::string_view format, std::string_view reason) {
    throw std::invalid_argument("Format: malformed format \"" + std::string(format) + "\": " + std::string(reason) +
                                "; write literal braces as \"{{\" and \"}}\"");
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// Reads one "{index[,alignment][:spec]}" item whose '{' is at `open`; returns the index just past its '}'.
class ItemReader {
public:
    ItemReader(std::string_view format, std::size_t open)
        : _format(format)
        , _at(open + 1) {}

    std::size_t Read() {
        index = Number("an argument index after '{'");
        SkipSpaces();
        if (Peek() == ',') {
            ++_at;
            SkipSpaces();
            const bool left = Peek() == '-';
            _at += left;
            alignment = Number("a width after ','");
            if (alignment > MaxAlignment)
                Malformed(_format, "a width is above " + std::to_string(MaxAlignment));
            alignment = left ? -alignment : alignment;
            SkipSpaces();
        }
        if (Peek() == ':') {
            const std::size_t start = ++_at;
            while (_at < _format.size() && _format[_at] != '}') {
                if (_format[_at] == '{')
                    Malformed(_format, "'{' inside the format string of an item");
                ++_at;
            }
            spec = _format.substr(start, _at - start);
        }
        if (Peek() != '}')
            Malformed(_format, _at < _format.size() ? "unexpected character in an item" : "an item lacks its '}'");
        return _at + 1;
    }

    long index = 0;
    long alignment = 0;
    std::string_view spec;

private:
    char Peek() const { return _at < _format.size() ? _format[_at] : '\0'; }
    void SkipSpaces() {
        while (Peek() == ' ')
            ++_at;
    }
    long Number(std::string_view what) {
        if (Peek() < '0' || Peek() > '9')
            Malformed(_format, "expected " + std::string(what));
        long value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (_format[_at++] - '0');
            if (value >= MaxNumber)
                Malformed(_format, "an index or width is too large");
        }
        return value;
    }

    std::string_view _format;
    std::size_t _at;
};

// Formats come from data too (translations, configured addresses): bounding the output keeps a short hostile
// format from writing gigabytes.
[[noreturn]] void TooLong(std::string_view format) {
    throw std::invalid_argument("Format: format \"" + std::string(format) + "\" writes more than " +
                                std::to_string(MaxOutput) + " bytes; shorten its widths or arguments");
}

void Append(std::string& out, const std::string& text, long alignment, std::string_view format) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodePoints(text);
    const std::size_t pad = length < width ? width - length : 0;
    if (text.size() + pad > MaxOutput - out.size())
        TooLong(format);
    if (alignment > 0)
        out.append(pad, ' ');
    out += text;
    if (alignment < 0)
        out.append(pad, ' ');
}

} // namespace

std::string Compose(std::string_view format, std::span<const Argument> arguments) {
    std::string out;
    out.reserve(format.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            if (!doubled)
                Malformed(format, "a '}' closes no item");
            out.push_back(c);
            i += 2;
        } else if (c == '{' && doubled) {
            out.push_back(c);
            i += 2;
        } else if (c == '{') {
            ItemReader item(format, i);
            i = item.Read();
            if (item.index >= static_cast<long>(arguments.size()))
                throw std::invalid_argument("Format: format \"" + std::string(format) + "\" uses argument " +
                                            std::to_string(item.index) + " but " + std::to_string(arguments.size()) +
                                            " were given; pass an argument for every index");
            const Argument& argument = arguments[item.index];
            std::string text;
            try {
                text = argument.write(argument.value, item.spec);
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument(std::string(error.what()) + " (in format \"" + std::string(format) + "\")");
            }
            Append(out, text, item.alignment, format);
        } else {
            out.push_back(c);
            ++i;
        }
        if (out.size() > MaxOutput)
            TooLong(format);
    }
    return out;
}

} // namespace Runtime::FormatDetail

namespace Runtime {

std::string FormatDataText(std::string_view format, std::span<const std::string> arguments, std::string_view source) {
    std::vector<FormatDetail::Argument> items;
    items.reserve(arguments.size());
    for (const std::string& argument : arguments)
        items.push_back(FormatDetail::MakeArgument(argument));
    try {
        return FormatDetail::Compose(format, items);
    } catch (const std::invalid_argument& error) {
        Log::Error(std::string(source) + ": the text \"" + std::string(format) + "\" does not fit its " +
                   std::to_string(arguments.size()) + " arguments (" + error.what() + "); shown unformatted");
        return std::string(format);
    }
}

} // namespace Runtime
