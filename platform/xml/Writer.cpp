/*
 * Builds an XML tree in pugixml and turns it into text at the end. Writer owns the document and
 * begins it with the declaration; Root adds the one top element and hands out an ElementWriter,
 * whose calls append children, attributes and text to that same tree. Names are checked and throw
 * when malformed, while texts and attribute values are repaired by WellFormedText instead of being
 * refused. Root has to be called before ToString, which throws on a document without a root.
 */
#include "platform/xml/Writer.h"

#include "platform/runtime/Base64.h"
#include "platform/runtime/Encoding.h"

#include <sstream>
#include <stdexcept>

namespace Engine::Xml {

namespace {

// Bytes from 0x80 up count as letters, so a name with multi-byte UTF-8 characters passes without
// being decoded. The colon is refused here and left to IsQualifiedName.
bool IsNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A name without a colon, as prefixes and local names are.
bool IsNcName(std::string_view name) {
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front())))
        return false;
    for (char c : name) {
        if (!IsNameChar(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Splits at the first colon only. "a:b:c" fails because its second half "b:c" still holds a colon,
// and ":b" and "a:" fail on their empty half.
bool IsQualifiedName(std::string_view name) {
    const auto colon = name.find(':');
    if (colon == std::string_view::npos)
        return IsNcName(name);
    return IsNcName(name.substr(0, colon)) && IsNcName(name.substr(colon + 1));
}

std::string RequireName(std::string_view name, const char* what) {
    if (!IsQualifiedName(name)) {
        throw std::invalid_argument(std::string("Engine::Xml::Writer: \"") + std::string(name) + "\" is not a valid " +
                                    what + " name; use \"name\" or \"prefix:name\"");
    }
    return std::string(name);
}

} // namespace

std::string WellFormedText(std::string_view text) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    // Ill-formed input is repaired first by the round trip through bytes, so the loop only has to
    // find characters that are good UTF-8 but not allowed in XML.
    const std::string valid =
        Runtime::Utf8::IsValid(text) ? std::string(text) : Runtime::Utf8::GetString(Runtime::Utf8::GetBytes(text));
    std::string out;
    out.reserve(valid.size());
    // The text is well-formed UTF-8 here, so a byte below 0x20 is a control character and EF BF BE/BF the two
    // noncharacters U+FFFE and U+FFFF.
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += Replacement;
        } else if (c == 0xEF && i + 2 < valid.size() && static_cast<unsigned char>(valid[i + 1]) == 0xBF &&
                   (static_cast<unsigned char>(valid[i + 2]) & 0xFE) == 0xBE) {
            // The mask clears the lowest bit, so BE and BF both match: 0xBF & 0xFE is 0xBE. U+FFFD
            // itself (EF BF BD) gives 0xBC and is copied unchanged.
            out += Replacement;
            i += 2;
        } else {
            out += valid[i];
        }
    }
    return out;
}

ElementWriter ElementWriter::Element(std::string_view qualifiedName) {
    return ElementWriter(_node.append_child(RequireName(qualifiedName, "element").c_str()));
}

ElementWriter& ElementWriter::TextElement(std::string_view qualifiedName, std::string_view text) {
    Element(qualifiedName).Text(text);
    return *this;
}

// Goes through Attribute, so declaring one prefix twice on an element throws like any other
// repeated attribute.
ElementWriter& ElementWriter::DeclareNamespace(std::string_view prefix, std::string_view uri) {
    if (prefix.empty())
        return Attribute("xmlns", uri);
    if (!IsNcName(prefix)) {
        throw std::invalid_argument("Engine::Xml::Writer: \"" + std::string(prefix) +
                                    "\" is not a valid namespace prefix; use letters, digits, '_', '-' or '.'");
    }
    return Attribute("xmlns:" + std::string(prefix), uri);
}

ElementWriter& ElementWriter::Attribute(std::string_view qualifiedName, std::string_view value) {
    const std::string name = RequireName(qualifiedName, "attribute");
    // pugixml appends a second attribute of the same name without complaint, which would make the
    // document ill-formed, so the check has to be made here.
    if (_node.attribute(name.c_str())) {
        throw std::invalid_argument("Engine::Xml::Writer: attribute \"" + name + "\" is already set on <" +
                                    _node.name() + ">; write each attribute once");
    }
    _node.append_attribute(name.c_str()).set_value(WellFormedText(value).c_str());
    return *this;
}

ElementWriter& ElementWriter::Text(std::string_view text) {
    // An empty text node would turn "<Name />" into "<Name></Name>".
    if (!text.empty())
        _node.append_child(pugi::node_pcdata).set_value(WellFormedText(text).c_str());
    return *this;
}

ElementWriter& ElementWriter::Base64(const Runtime::Bytes& bytes) {
    return Text(Runtime::Base64::Encode(bytes));
}

Writer::Writer() {
    auto declaration = _document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
}

ElementWriter Writer::Root(std::string_view qualifiedName) {
    // The declaration is not an element, so it doesn't count as a root. A bad name throws before
    // anything is appended and leaves the document as it was.
    if (_document.document_element()) {
        throw std::logic_error(
            "Engine::Xml::Writer::Root: the document already has a root element; add children to it");
    }
    return ElementWriter(_document.append_child(RequireName(qualifiedName, "element").c_str()));
}

std::string Writer::ToString() const {
    if (!_document.document_element()) {
        throw std::logic_error("Engine::Xml::Writer::ToString: the document has no root element; call Root first");
    }
    std::ostringstream out;
    _document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = std::move(out).str();
    // pugixml ends indented output with a line break after the last node; it is dropped so that
    // the text ends with the root's end tag.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace Engine::Xml
