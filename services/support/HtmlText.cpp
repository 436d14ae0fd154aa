#include "services/support/HtmlText.h"

#include "platform/xml/Writer.h"

#include <stdexcept>

namespace Halvo::Support::HtmlText {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : Engine::Xml::WellFormedText(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        throw std::invalid_argument("HtmlText::ReplaceAll: give a non-empty text to replace");
    std::string out;
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        out.append(text.substr(start, found - start));
        out.append(to);
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

} // namespace Halvo::Support::HtmlText
